#include "engine/scene/ObjectPathIndex.h"

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace wp {

ObjectPathIndex::ObjectPathIndex(Scene& scene) : scene_(&scene) {
  Add(scene.roots(), "", false);
  Add(scene.roots(), "", true);
}

void ObjectPathIndex::Add(const std::vector<Id>& level, const std::string& prefix, bool templates) {
  auto& paths = templates ? withTemplates_ : live_;
  std::unordered_set<std::string_view> seen;
  for (const Id id : level) {
    const GameObject* object = scene_->TryObject(id);
    if (object == nullptr || (!templates && object->isTemplate())) continue;
    // A later namesake is never reached by a path, nor is a name with a slash in it.
    if (!seen.insert(object->name()).second) continue;
    if (object->name().find('/') != std::string::npos) continue;
    const std::string path = prefix + object->name();
    paths.emplace(path, id);
    Add(object->children(), path + "/", templates);
  }
}

ObjectRef ObjectPathIndex::Find(std::string_view path, bool templates) const {
  const auto& paths = templates ? withTemplates_ : live_;
  if (const auto it = paths.find(std::string(path)); it != paths.end() && !path.empty()) {
    return {scene_, it->second};
  }
  // Odd spellings ("A/", a name left empty) as the scene reads them; misses are errors anyway.
  return scene_->FindObject(path, templates);
}

}  // namespace wp
