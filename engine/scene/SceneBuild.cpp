/*
 * Builds a scene in steps. The first call of Next reads materials, templates and objects and
 * leaves the components' fields pending; later calls set those fields in batches. Whether data_ is
 * filled tells the two stages apart, and read_ marks how far the pending list has been worked
 * through.
 */
#include "engine/scene/SceneBuild.h"

#include <algorithm>
#include <string>

#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/MaterialReader.h"

namespace wp {

SceneBuild::SceneBuild(Runtime& runtime, const std::filesystem::path& file,
                       const nlohmann::ordered_json& doc, AssetLibrary& assets)
    : runtime_(runtime),
      doc_(doc),
      assets_(assets),
      report_(file.string()),
      tree_(runtime.scene(), runtime.classes(), report_) {}

bool SceneBuild::Next(std::size_t components) {
  if (!data_) {
    ReadTree();
    // ReadTree has already reported this fault, and there is nothing more to build.
    if (!doc_.is_object()) return true;
    // The reader indexes the scene's paths as it is constructed, and sorts out templates by their
    // mark, so both the objects and the marks must be in place by now.
    data_.emplace(runtime_.scene(), assets_, report_);
    return tree_.pending().empty();
  }
  const std::vector<PendingComponent>& pending = tree_.pending();
  // The batch is cut to what remains before it is added, so a huge `components` cannot overflow
  // the sum. With 10 pending, read_ at 8 and a batch of 5, the end is 8 + 2 = 10.
  const std::size_t end = read_ + std::min(components, pending.size() - read_);
  for (; read_ < end; ++read_) data_->Read(pending[read_]);
  return read_ == pending.size();
}

void SceneBuild::ReadTree() {
  if (!doc_.is_object()) {
    report_.Error("", "expected a JSON object with \"objects\"");
    return;
  }
  for (const auto& [key, value] : doc_.items()) {
    if (key != "materials" && key != "templates" && key != "objects") {
      report_.Error("", "unknown key " + Quoted(key));
    }
  }
  Scene& scene = runtime_.scene();
  // Materials and templates first: objects' fields name them.
  if (const auto materials = doc_.find("materials"); materials != doc_.end()) {
    ReadMaterials(*materials, assets_, report_);
  }
  if (const auto templates = doc_.find("templates"); templates != doc_.end()) {
    for (const ObjectRef root : tree_.ReadTopLevel(*templates, "/templates", true)) {
      scene.MarkTemplate(root.id());
      assets_.AddTemplate(root->name(), TemplateRef{root});
    }
  }
  if (const auto objects = doc_.find("objects"); objects != doc_.end()) {
    tree_.ReadTopLevel(*objects, "/objects", false);
  }
}

}  // namespace wp
