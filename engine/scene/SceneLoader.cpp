#include "engine/scene/SceneLoader.h"

#include <string>

#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentDataReader.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/MaterialReader.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/SceneDiagnostics.h"
#include "engine/scene/SceneError.h"

namespace wp {

namespace {

/// The scene built from its file's JSON, its faults in `report`.
void Build(Runtime& runtime, const nlohmann::ordered_json& doc, AssetLibrary& assets,
           SceneDiagnostics& report) {
  if (!doc.is_object()) {
    report.Error("", "expected a JSON object with \"objects\"");
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    if (key != "materials" && key != "templates" && key != "objects") {
      report.Error("", "unknown key " + Quoted(key));
    }
  }

  Scene& scene = runtime.scene();
  ObjectTreeReader tree(scene, runtime.classes(), report);
  // Materials and templates first: objects' fields name them.
  if (const auto materials = doc.find("materials"); materials != doc.end()) {
    ReadMaterials(*materials, assets, report);
  }
  if (const auto templates = doc.find("templates"); templates != doc.end()) {
    for (const ObjectRef root : tree.ReadTopLevel(*templates, "/templates", true)) {
      scene.MarkTemplate(root.id());
      assets.AddTemplate(root->name(), TemplateRef{root});
    }
  }
  if (const auto objects = doc.find("objects"); objects != doc.end()) {
    tree.ReadTopLevel(*objects, "/objects", false);
  }

  ComponentDataReader data(scene, assets, report);
  for (const PendingComponent& pending : tree.pending()) data.Read(pending);
}

}  // namespace

SceneReport LoadSceneFile(Runtime& runtime, const std::filesystem::path& file,
                          AssetLibrary& assets) {
  SceneDiagnostics report(file.string());
  nlohmann::ordered_json doc;
  try {
    doc = ReadJsonFile(file);
  } catch (const SceneError& e) {
    report.AddErrorLines(e.what());
    return report.Take();
  }
  Build(runtime, doc, assets, report);
  return report.Take();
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
  SceneDiagnostics report(file.string());
  Build(runtime, doc, assets, report);
  const SceneReport built = report.Take();
  if (!built.errors.empty()) throw SceneError(built.errors.front());
}

void LoadSceneOrThrow(Runtime& runtime, const std::filesystem::path& file, AssetLibrary& assets) {
  const SceneReport report = LoadSceneFile(runtime, file, assets);
  if (!report.errors.empty()) throw SceneError(report.errors.front());
}

}  // namespace wp
