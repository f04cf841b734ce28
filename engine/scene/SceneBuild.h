#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentDataReader.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/SceneDiagnostics.h"
#include "engine/scene/SceneLoader.h"

namespace wp {

class Runtime;
class AssetLibrary;

/// A scene built from its file's JSON (ReadSceneOrThrow) a part at a time, for a host that must
/// not hold its thread for long: its materials, templates, objects and components first, then
/// its components' fields a number of components at a time. What LoadSceneFile reports, the
/// same way. `runtime`, `doc` and `assets` outlive it.
class SceneBuild {
 public:
  SceneBuild(Runtime& runtime, const std::filesystem::path& file, const nlohmann::ordered_json& doc,
             AssetLibrary& assets);

  /// The next part, with up to `components` components' fields; true once the scene is built.
  bool Next(std::size_t components);
  /// What the build found, once Next said it was over.
  [[nodiscard]] SceneReport Take() { return report_.Take(); }

 private:
  void ReadTree();

  Runtime& runtime_;
  const nlohmann::ordered_json& doc_;
  AssetLibrary& assets_;
  SceneDiagnostics report_;
  ObjectTreeReader tree_;
  /// Made once the objects are there: it finds them by their paths.
  std::optional<ComponentDataReader> data_;
  std::size_t read_ = 0;  ///< of the tree's pending components
};

}  // namespace wp
