/*
 * Loads a scene into a throwaway runtime, without running a frame, and turns the loader's report
 * into printed lines and an exit status.
 */
#include "app/CheckScene.h"

#include <ostream>

#include "Assets/Scripts/GameClasses.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace wp::app {

int RunCheckScene(const std::filesystem::path& scene, const std::filesystem::path& assetsRoot,
                  std::ostream& out, std::ostream& err) {
  Runtime runtime;
  // The classes are registered first, because the asset library and the load both work with this
  // runtime.
  game::RegisterGameClasses(runtime.classes());
  AssetLibrary assets(assetsRoot, runtime.classes());
  const SceneReport report = LoadSceneFile(runtime, scene, assets);
  // Faults go where sim's go, with its status; the empty references are the check's report.
  for (const std::string& error : report.errors) err << "error: " << error << '\n';
  for (const std::string& warning : report.warnings) out << "warning: " << warning << '\n';
  // The summary line claims no errors, so it is printed only then.
  if (report.errors.empty()) {
    out << scene.string() << ": " << report.warnings.size() << " empty reference"
        << (report.warnings.size() == 1 ? "" : "s") << ", no errors\n";
  }
  // Warnings alone still count as success.
  return report.errors.empty() ? 0 : 2;
}

}  // namespace wp::app
