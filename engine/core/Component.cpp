/*
 * Reaches a component's surroundings through its scene bookkeeping. Those pointers start null, in
 * copies too, so constructors can't use gameObject() or runtime().
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace wp {

GameObject& Component::gameObject() const {
  return *owner_;
}

ObjectRef Component::object() const {
  return {scene_, object_};
}

Runtime& Component::runtime() const {
  return scene_->runtime();
}

}  // namespace wp
