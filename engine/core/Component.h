#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Id.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflected.h"

namespace wp {

class GameObject;
class Runtime;
class Scene;

/// A piece of behaviour or data attached to a scene object. The frame loop runs Start once,
/// before the first Update, when the object is first live, then Update once a frame while
/// the object stays live, in the scene file's order.
class Component : public Reflected {
 public:
  Component() = default;
  /// A copy keeps the fields and none of the scene bookkeeping (used to clone templates).
  Component(const Component& other) : Reflected(other) {}
  Component& operator=(const Component&) = delete;

  /// Reads what this component keeps between launches from the preference store: once, after
  /// the scene is loaded and before any start (Runtime::RestoreSaved). The default does nothing.
  virtual void Restore() {}
  /// The start routine; the default does nothing.
  virtual void Start() {}
  /// The frame step; the default does nothing. Whether a class has one of its own is known when
  /// it is declared (ClassInfo::frameStep), and the frame loop calls only those.
  virtual void Update() {}
  /// The player tapped this component's object (on its collider); the default does nothing.
  virtual void OnTap() {}
  /// After its start, the object stopped being live, or became live again; seen at the next
  /// frame step. The defaults do nothing.
  virtual void OnDisable() {}
  virtual void OnEnable() {}

  /// The object this component sits on: always there while the component exists.
  [[nodiscard]] GameObject& gameObject() const;
  [[nodiscard]] ObjectRef object() const;
  [[nodiscard]] Runtime& runtime() const;
  [[nodiscard]] Scene& scene() const { return *scene_; }
  [[nodiscard]] Id id() const { return id_; }
  /// Whether the frame loop has run (or is running) its Start.
  [[nodiscard]] bool started() const { return started_; }

  /// A handle to this component.
  template <class T>
  [[nodiscard]] Ref<T> SelfRef() const {
    return Ref<T>(scene_, id_);
  }
  /// The first component of class T on this component's object; empty when there is none.
  template <class T>
  [[nodiscard]] Ref<T> GetComponent() const {
    return gameObject().GetComponent<T>();
  }

 private:
  friend class Scene;
  friend class Runtime;
  Scene* scene_ = nullptr;
  Id id_{};
  Id object_{};
  /// Its object, which outlives it: the frame loop asks it for liveness every frame.
  GameObject* owner_ = nullptr;
  /// The creation number: the frame loop's order.
  std::uint64_t sequence_ = 0;
  bool started_ = false;
  /// Live at the last frame step that looked: what OnEnable and OnDisable are told against.
  bool live_ = false;
  /// Its class has a frame step of its own (ClassInfo::frameStep), kept here for the frame loop.
  bool frameStep_ = false;
};

}  // namespace wp
