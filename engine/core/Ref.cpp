/*
 * Resolves a handle by looking its id up in the scene at each use, so the scene must outlive its
 * handles. Dereferencing and object() go through the TryGet methods, where a missing target is
 * nullptr.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"

namespace wp {

GameObject* ObjectRef::TryGet() const {
  return scene_ == nullptr ? nullptr : scene_->TryObject(id_);
}

GameObject& ObjectRef::operator*() const {
  GameObject* object = TryGet();
  if (object == nullptr) {
    // A null id means the handle was never set; any other id that fails to resolve is reported as
    // removed.
    throw MissingReferenceError(id_.IsNull() ? "reference to a scene object is not set"
                                             : "reference to a scene object that was removed");
  }
  return *object;
}

Component* ComponentRefBase::TryGet() const {
  return scene_ == nullptr ? nullptr : scene_->TryComponent(id_);
}

Component& ComponentRefBase::GetBase() const {
  Component* component = TryGet();
  if (component == nullptr) {
    throw MissingReferenceError(id_.IsNull() ? "reference to a component is not set"
                                             : "reference to a component that was removed");
  }
  return *component;
}

ObjectRef ComponentRefBase::object() const {
  const Component* component = TryGet();
  return component == nullptr ? ObjectRef() : component->object();
}

}  // namespace wp
