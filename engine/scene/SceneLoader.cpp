#include "engine/scene/SceneLoader.h"

#include "engine/scene/SceneError.h"

namespace wp {

SceneReport LoadSceneFile(Runtime& /*runtime*/, const std::filesystem::path& file,
                          AssetLibrary& /*assets*/) {
  return SceneReport{{file.string() + ": scene loading is not written yet"}, {}};
}

void LoadSceneOrThrow(Runtime& runtime, const std::filesystem::path& file, AssetLibrary& assets) {
  const SceneReport report = LoadSceneFile(runtime, file, assets);
  if (!report.errors.empty()) throw SceneError(report.errors.front());
}

}  // namespace wp
