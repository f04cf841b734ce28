#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Id.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/UiRect.h"

namespace wp {

class Component;
class Runtime;
class Scene;
struct ClassInfo;

/// A scene object: a name, an own active flag, a place in the object tree, a transform and
/// its components. It is live while it and all its parents are active (and it is no template).
class GameObject {
 public:
  GameObject(Scene& scene, Id id, std::string name);

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] Id id() const { return id_; }
  [[nodiscard]] ObjectRef ref() const;
  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] Runtime& runtime() const;

  /// The own active flag.
  [[nodiscard]] bool activeSelf() const { return active_; }
  void SetActive(bool active);
  /// The own flag and those of all parents; templates are never active in the hierarchy.
  /// Kept on the object, since the frame loop asks it of every component every frame.
  [[nodiscard]] bool activeInHierarchy() const { return live_; }
  /// The game's general active query, used wherever gameplay asks whether an object "is
  /// active": the own flag alone, so that toggling an object works whatever its parents do.
  [[nodiscard]] bool IsActive() const { return activeSelf(); }
  /// Whether this object belongs to a template (it is never live).
  [[nodiscard]] bool isTemplate() const { return template_; }

  [[nodiscard]] ObjectRef parent() const;
  [[nodiscard]] const std::vector<Id>& children() const { return children_; }
  /// Moves the object under `parent` (empty: the top level), keeping its local transform.
  void SetParent(ObjectRef parent);
  /// Moves the object, among its siblings, to just after `sibling`: drawn above it.
  void PlaceAfter(const GameObject& sibling);
  /// "Root/Child/Grandchild".
  [[nodiscard]] std::string Path() const;

  [[nodiscard]] Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  [[nodiscard]] Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q; }
  [[nodiscard]] Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  /// World position and rotation, derived from the parents' transforms.
  [[nodiscard]] Vec3 position() const;
  void SetPosition(Vec3 world);
  [[nodiscard]] Quat rotation() const;
  void SetRotation(Quat world);
  [[nodiscard]] glm::mat4 LocalToWorld() const;
  /// A point given in this object's space, in world space; and back.
  [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
  [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

  /// Layout of a UI element, when the object is one.
  std::optional<UiRect> rect;

  [[nodiscard]] const std::vector<Id>& components() const { return components_; }
  /// The first component of class T; an empty handle when there is none.
  template <class T>
  [[nodiscard]] Ref<T> GetComponent() const {
    return Ref<T>(scene_, FindComponentId(T::StaticClass()));
  }
  /// The id of the first component of exactly this class; the empty id when there is none.
  [[nodiscard]] Id FindComponentId(const ClassInfo& cls) const;
  /// Attaches a new component of class T holding its creation defaults.
  template <class T>
  Ref<T> AddComponent() {
    return Ref<T>(scene_, Attach(std::unique_ptr<Component>(std::make_unique<T>())));
  }
  /// Attaches a component made elsewhere (by a class description, say).
  Id Attach(std::unique_ptr<Component> component);

 private:
  friend class Scene;
  /// Recomputes the kept flag from the own flags and the parent's, down the subtree.
  void RefreshLive();
  /// Whether `other` is this object or lies somewhere beneath it.
  [[nodiscard]] bool IsSelfOrUnder(const GameObject* other) const;

  Scene* scene_;
  Id id_;
  std::string name_;
  bool active_ = true;
  bool template_ = false;
  bool live_ = true;
  Id parent_{};
  std::vector<Id> children_;
  std::vector<Id> components_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace wp
