/*
 * Redirects references after a tree is cloned.
 */
#include "engine/core/CloneMap.h"

namespace wp {

Id CloneMap::Map(const std::vector<std::pair<Id, Id>>& map, Id id) {
  for (const auto& [from, to] : map) {
    if (from == id) return to;
  }
  // With only 5→12 recorded, 5 becomes 12 and 7 stays 7, which keeps references outside the tree
  // intact.
  return id;
}

ObjectRef CloneMap::Object(const ObjectRef& ref) const {
  return {scene_, Map(objects_, ref.id())};
}

ComponentRefBase CloneMap::Component(const ComponentRefBase& ref) const {
  return {scene_, Map(components_, ref.id())};
}

}  // namespace wp
