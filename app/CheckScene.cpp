/*
 * Loads a scene into a fresh runtime, prints what the loader reports and turns it into an exit
 * code, without starting the game.
 */
#include "app/CheckScene.h"

#include <ostream>

#include "Assets/Scripts/GameClasses.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace wp::app {

int RunCheckScene(const std::filesystem::path& scene, const std::filesystem::path& assetsRoot,
                  std::ostream& out) {
  Runtime runtime;
  // The game's classes go into the registry before the asset library and the scene loader are
  // given it.
  game::RegisterGameClasses(runtime.classes());
  AssetLibrary assets(assetsRoot, runtime.classes());
  const SceneReport report = LoadSceneFile(runtime, scene, assets);
  for (const std::string& error : report.errors) out << "error: " << error << '\n';
  for (const std::string& warning : report.warnings) out << "warning: " << warning << '\n';
  if (report.errors.empty()) {
    out << scene.string() << ": " << report.warnings.size() << " empty reference"
        << (report.warnings.size() == 1 ? "" : "s") << ", no errors\n";
  }
  // Warnings leave the result at 0, so a scene with empty references still passes.
  return report.errors.empty() ? 0 : 1;
}

}  // namespace wp::app
