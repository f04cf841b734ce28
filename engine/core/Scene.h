#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Id.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"

namespace wp {

class CloneMap;
class Runtime;
struct ClassInfo;

/// Owns every scene object and component in generational pools, and keeps the components in
/// creation order, which is the order the frame loop runs them in.
class Scene {
 public:
  explicit Scene(Runtime& runtime);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] Runtime& runtime() const { return *runtime_; }

  /// A new active object at the top level, or under `parent` when that is given.
  ObjectRef CreateObject(std::string name, ObjectRef parent = {});
  /// The object or component an id names; nullptr when the id is empty or its target gone.
  [[nodiscard]] GameObject* TryObject(Id id) const;
  [[nodiscard]] Component* TryComponent(Id id) const;
  /// Attaches a component to an object, last in creation order; a removed object throws
  /// MissingReferenceError.
  Id AddComponent(Id object, std::unique_ptr<Component> component);

  /// Turns the tree under `root` into a template: never live, never run, never found.
  void MarkTemplate(Id root);
  /// A live copy of the tree under `root` (a template, usually) under `parent`. References
  /// inside the tree to objects and components of the same tree point into the copy.
  ObjectRef CloneTree(Id root, ObjectRef parent = {});
  /// Removes an object, its children and all their components at once; their handles die.
  void DestroyNow(Id object);

  /// The top-level objects (templates among them), in the order they came there.
  [[nodiscard]] const std::vector<Id>& roots() const { return roots_; }
  /// Every component in creation order.
  [[nodiscard]] const std::vector<Id>& componentOrder() const { return order_; }
  /// The object at "Root/Child/Grandchild"; templates are found only when `templates` is set.
  [[nodiscard]] ObjectRef FindObject(std::string_view path, bool templates = false) const;
  /// Components of exactly this class whose objects are live, in creation order.
  [[nodiscard]] std::vector<Component*> LiveComponents(const ClassInfo& cls) const;
  /// The first of those, or nullptr: found without building the list.
  [[nodiscard]] Component* FirstLiveComponent(const ClassInfo& cls) const;
  /// Components of exactly this class outside templates, on active and inactive objects alike,
  /// in creation order: what a tool that watches the scene counts.
  [[nodiscard]] std::vector<Component*> Instances(const ClassInfo& cls) const;
  /// The number of objects that exist, templates included.
  [[nodiscard]] std::size_t objectCount() const;
  /// Changes whenever a component comes or goes or an object goes live or stops being live:
  /// the frame loop keeps its list of live components until this moves on.
  [[nodiscard]] std::uint64_t liveVersion() const { return liveVersion_; }
  /// The creation number the next component will get; every existing one has a lower one.
  [[nodiscard]] std::uint64_t nextSequence() const { return nextSequence_; }

 private:
  friend class GameObject;
  void Detach(GameObject& object);
  void LiveChanged() { ++liveVersion_; }
  void CopyInto(const GameObject& original, ObjectRef parent, CloneMap& map);

  Runtime* runtime_;
  Pool<GameObject> objects_;
  Pool<Component> components_;
  std::vector<Id> roots_;
  std::vector<Id> order_;
  std::uint64_t liveVersion_ = 0;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace wp
