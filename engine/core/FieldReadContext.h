#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace wp {

class SettingsObject;
struct ClassInfo;

/// What reading a field from its JSON form needs from whoever loads it: the scene's objects,
/// the assets and the classes. The scene loader gives one; each lookup throws FieldError
/// (text alone, "no object 'Game'") when there is nothing by that name.
class FieldReadContext {
 public:
  FieldReadContext() = default;
  FieldReadContext(const FieldReadContext&) = default;
  FieldReadContext& operator=(const FieldReadContext&) = default;
  virtual ~FieldReadContext() = default;

  /// The object at "Root/Child/Grandchild".
  [[nodiscard]] virtual ObjectRef Object(const std::string& path) const = 0;
  /// A sprite or a sound clip by its path under the assets folder.
  [[nodiscard]] virtual SpriteRef Sprite(const std::string& path) const = 0;
  [[nodiscard]] virtual ClipRef Clip(const std::string& path) const = 0;
  /// A settings object by its file's path; `expected` is the class the field wants.
  [[nodiscard]] virtual std::shared_ptr<SettingsObject> Settings(
      const std::string& path, const ClassInfo& expected) const = 0;
  /// The scene's material or template of that name.
  [[nodiscard]] virtual MaterialRef Material(const std::string& name) const = 0;
  [[nodiscard]] virtual TemplateRef Template(const std::string& name) const = 0;
  /// A registered class; nullptr when none has that name.
  [[nodiscard]] virtual const ClassInfo* Class(std::string_view name) const = 0;

  /// A fault in one part of a field that leaves the other parts to be read (one button binding
  /// of several). `at` is the part's JSON location below the field ("/0/target"). By default
  /// the whole field is refused.
  virtual void ReportPart(const std::string& at, const std::string& fault) const {
    throw FieldError(at.substr(1) + ": " + fault);
  }
};

}  // namespace wp
