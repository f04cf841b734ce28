#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Id.h"

namespace wp {

class Scene;
class GameObject;
class Component;

/// A generational handle to a scene object. It knows when its target was removed;
/// using an empty or dead one throws MissingReferenceError.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Scene* scene, Id id) : scene_(scene), id_(id) {
    WP_ASSERT(scene != nullptr || id.IsNull(), "a handle with an id knows its scene");
  }

  /// The liveness test: true while the target exists (whatever its active flags).
  [[nodiscard]] bool IsValid() const { return TryGet() != nullptr; }
  /// The target, or nullptr when the handle is empty or dead.
  [[nodiscard]] GameObject* TryGet() const;
  [[nodiscard]] GameObject& operator*() const;
  GameObject* operator->() const { return &**this; }

  [[nodiscard]] Id id() const { return id_; }
  [[nodiscard]] Scene* scene() const { return scene_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

 private:
  Scene* scene_ = nullptr;
  Id id_{};
};

/// The untyped part of a component handle; reflection sets every Ref<T> through it.
class ComponentRefBase {
 public:
  ComponentRefBase() = default;
  ComponentRefBase(Scene* scene, Id id) : scene_(scene), id_(id) {
    WP_ASSERT(scene != nullptr || id.IsNull(), "a handle with an id knows its scene");
  }

  /// The liveness test: true while the component and its object exist.
  [[nodiscard]] bool IsValid() const { return TryGet() != nullptr; }
  /// The target, or nullptr when the handle is empty or dead.
  [[nodiscard]] Component* TryGet() const;
  /// The target; throws MissingReferenceError when empty or dead.
  [[nodiscard]] Component& GetBase() const;
  /// The object the component sits on; an empty handle when the reference is empty or dead.
  [[nodiscard]] ObjectRef object() const;

  [[nodiscard]] Id id() const { return id_; }
  [[nodiscard]] Scene* scene() const { return scene_; }
  friend bool operator==(const ComponentRefBase& a, const ComponentRefBase& b) {
    return a.id_ == b.id_;
  }

 protected:
  Scene* scene_ = nullptr;
  Id id_{};
};

/// A generational handle to a component of class T.
template <class T>
class Ref : public ComponentRefBase {
 public:
  using ComponentRefBase::ComponentRefBase;

  T& operator*() const { return static_cast<T&>(GetBase()); }
  T* operator->() const { return &**this; }
  /// The target, or nullptr.
  [[nodiscard]] T* TryGetT() const { return static_cast<T*>(TryGet()); }
};

}  // namespace wp
