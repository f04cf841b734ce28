#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wp {

class Runtime;
class AssetLibrary;

/// What loading a scene found besides building it.
struct SceneReport {
  /// Faults that refuse the file: "FILE: LOCATION: FAULT" each.
  std::vector<std::string> errors;
  /// Reference fields of the game's components left empty: "FILE: LOCATION: Class.field is empty".
  std::vector<std::string> warnings;
};

/// Reads a scene file into the runtime's (empty) scene: objects, components and their fields,
/// materials, templates and button bindings. Asset paths are relative to `assetsRoot`.
/// Loading goes on past a fault to report every one it can; a caller must not run a scene
/// whose report holds errors. The library keeps the loaded assets (settings objects are
/// shared through it) and must outlive nothing: components hold what they use.
SceneReport LoadSceneFile(Runtime& runtime, const std::filesystem::path& file,
                          AssetLibrary& assets);

/// LoadSceneFile that throws SceneError carrying the first error.
void LoadSceneOrThrow(Runtime& runtime, const std::filesystem::path& file, AssetLibrary& assets);

/// LoadSceneOrThrow in two halves, for a host that must not hold its thread for the whole: the
/// file read as JSON, then the scene built from what was read (`file` names it in faults).
[[nodiscard]] nlohmann::ordered_json ReadSceneOrThrow(const std::filesystem::path& file);
void LoadSceneOrThrow(Runtime& runtime, const std::filesystem::path& file,
                      const nlohmann::ordered_json& doc, AssetLibrary& assets);
/// Throws SceneError carrying the report's first error, if it has one (SceneBuild's report).
void ThrowFirstError(const SceneReport& report);

}  // namespace wp
