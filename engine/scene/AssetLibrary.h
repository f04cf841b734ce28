#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/SettingsObject.h"
#include "engine/core/TemplateRef.h"

namespace wp {

class ClassRegistry;

/// The assets a scene refers to, each loaded once and then shared: sprites and clips by path
/// under the assets folder, settings objects by path (one shared instance per file), and the
/// scene's materials and templates by name.
class AssetLibrary {
 public:
  AssetLibrary(std::filesystem::path assetsRoot, const ClassRegistry& classes);

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  /// A sprite or a clip by its path under the root. Each throws SceneError or FieldError naming
  /// the file when it is missing or does not fit.
  SpriteRef Sprite(const std::string& path);
  ClipRef Clip(const std::string& path);
  /// A settings file: {"class": "StepCounterConfig", "name": ..., fields...}; `expected` is the
  /// class the referring field wants.
  std::shared_ptr<SettingsObject> Settings(const std::string& path,
                                           const struct ClassInfo& expected);

  void AddMaterial(const std::string& name, MaterialRef material);
  /// nullptr when no material has that name.
  [[nodiscard]] MaterialRef FindMaterial(const std::string& name) const;
  void AddTemplate(const std::string& name, TemplateRef root);
  [[nodiscard]] const TemplateRef* FindTemplate(const std::string& name) const;

 private:
  std::filesystem::path root_;
  const ClassRegistry* classes_;
  std::map<std::string, SpriteRef> sprites_;
  std::map<std::string, ClipRef> clips_;
  std::map<std::string, std::shared_ptr<SettingsObject>>
      settings_;  ///< empty while loading, and once it failed
  std::set<std::string> failedSettings_;
  std::map<std::string, MaterialRef> materials_;
  std::map<std::string, TemplateRef> templates_;
};

}  // namespace wp
