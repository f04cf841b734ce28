#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/JsonValues.h"

namespace wp {

class Reflected;
class AssetLibrary;
class Scene;
class ObjectPathIndex;
class SceneDiagnostics;

/// Where the references of a field's JSON are looked up: the scene file's objects and the
/// asset library. A binding or other part of a field that does not fit is reported at its own
/// location when a report is given, else it refuses the whole field.
class ReferenceContext final : public FieldReadContext {
 public:
  ReferenceContext() = default;
  ReferenceContext(Scene* sceneIn, AssetLibrary* assetsIn, bool templatesIn = false,
                   const ObjectPathIndex* pathsIn = nullptr)
      : scene(sceneIn), assets(assetsIn), templates(templatesIn), paths(pathsIn) {}

  Scene* scene = nullptr;  ///< object paths, and the components on those objects; none in settings
  AssetLibrary* assets = nullptr;  ///< sprites, clips and settings by path, materials and templates
  /// Object paths may also name template objects: set for references made inside a template.
  bool templates = false;
  /// The scene's paths taken once, while a scene file is read; none: the scene is searched.
  const ObjectPathIndex* paths = nullptr;

  /// Faults in parts of the field read next go to `report`, under the field's location `at`.
  void ReportPartsTo(SceneDiagnostics& report, std::string at) {
    report_ = &report;
    at_ = std::move(at);
  }

  [[nodiscard]] ObjectRef Object(const std::string& path) const override;
  [[nodiscard]] SpriteRef Sprite(const std::string& path) const override;
  [[nodiscard]] ClipRef Clip(const std::string& path) const override;
  [[nodiscard]] std::shared_ptr<SettingsObject> Settings(const std::string& path,
                                                         const ClassInfo& expected) const override;
  [[nodiscard]] MaterialRef Material(const std::string& name) const override;
  [[nodiscard]] TemplateRef Template(const std::string& name) const override;
  [[nodiscard]] const ClassInfo* Class(std::string_view name) const override;
  void ReportPart(const std::string& at, const std::string& fault) const override;

 private:
  SceneDiagnostics* report_ = nullptr;
  std::string at_;
};

/// Sets a field from its JSON form, as scene data does (and `sim --set`), by its kind's entry.
/// Throws FieldError on a mismatch.
inline void ReadField(const FieldInfo& field, Reflected& instance, const nlohmann::json& value,
                      const ReferenceContext& context) {
  field.kind().read(field, instance, value, context);
}

/// The JSON form of a field's value as the simulator prints it, by its kind's entry.
[[nodiscard]] inline nlohmann::json WriteField(const FieldInfo& field, Reflected& instance) {
  return field.kind().write(field, instance);
}

}  // namespace wp
