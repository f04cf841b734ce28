/*
 * Loads a scene in one go by running SceneBuild to its end. One entry point returns the full
 * report, while the throwing ones raise SceneError with the first error alone and drop the
 * warnings.
 */
#include "engine/scene/SceneLoader.h"

#include <cstddef>
#include <string>

#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneDiagnostics.h"
#include "engine/scene/SceneError.h"

namespace wp {

namespace {

// The largest std::size_t, so that a single batch covers all pending components.
constexpr std::size_t kAllComponents = static_cast<std::size_t>(-1);

}  // namespace

SceneReport LoadSceneFile(Runtime& runtime, const std::filesystem::path& file,
                          AssetLibrary& assets) {
  SceneDiagnostics report(file.string());
  nlohmann::ordered_json doc;
  try {
    doc = ReadJsonFile(file);
  } catch (const SceneError& e) {
    // The caught text already names the file, so its lines are added whole and not through Error,
    // which would put the file in front again.
    report.AddErrorLines(e.what());
    return report.Take();
  }
  SceneBuild build(runtime, file, doc, assets);
  // The work is done in the condition, in two calls at most: the first makes the objects, the
  // second sets the fields of every component.
  while (!build.Next(kAllComponents)) {
  }
  return build.Take();
}

nlohmann::ordered_json ReadSceneOrThrow(const std::filesystem::path& file) {
  try {
    return ReadJsonFile(file);
  } catch (const SceneError& e) {
    SceneDiagnostics report(file.string());
    report.AddErrorLines(e.what());
    throw SceneError(report.Take().errors.front());
  }
}

void LoadSceneOrThrow(Runtime& runtime, const std::filesystem::path& file,
                      const nlohmann::ordered_json& doc, AssetLibrary& assets) {
  SceneBuild build(runtime, file, doc, assets);
  while (!build.Next(kAllComponents)) {
  }
  ThrowFirstError(build.Take());
}

void LoadSceneOrThrow(Runtime& runtime, const std::filesystem::path& file, AssetLibrary& assets) {
  ThrowFirstError(LoadSceneFile(runtime, file, assets));
}

void ThrowFirstError(const SceneReport& report) {
  if (!report.errors.empty()) throw SceneError(report.errors.front());
}

}  // namespace wp
