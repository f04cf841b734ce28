#pragma once

#include <utility>
#include <vector>

#include "engine/core/Id.h"
#include "engine/core/Ref.h"

namespace wp {

class Scene;

/// Where the objects and components of a cloned tree went: a reference into the original tree
/// moves to the copy, any other stays as it was.
class CloneMap {
 public:
  explicit CloneMap(Scene& scene) : scene_(&scene) {}

  void AddObject(Id from, Id to) { objects_.emplace_back(from, to); }
  void AddComponent(Id from, Id to) { components_.emplace_back(from, to); }

  [[nodiscard]] ObjectRef Object(const ObjectRef& ref) const;
  [[nodiscard]] ComponentRefBase Component(const ComponentRefBase& ref) const;
  /// Original and copy of every component, in the order they were copied.
  [[nodiscard]] const std::vector<std::pair<Id, Id>>& components() const { return components_; }
  /// The copy of the tree's root.
  [[nodiscard]] Id copyRoot() const { return objects_.front().second; }

 private:
  static Id Map(const std::vector<std::pair<Id, Id>>& map, Id id);

  Scene* scene_;
  std::vector<std::pair<Id, Id>> objects_;
  std::vector<std::pair<Id, Id>> components_;
};

}  // namespace wp
