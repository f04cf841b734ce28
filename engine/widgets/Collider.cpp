/*
 * Names the tap box's centre and size for scene data, in class information built once; TapPicker
 * uses the same information to list live colliders.
 */
#include "engine/widgets/Collider.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& Collider::StaticClass() {
  static const ClassInfo info = ClassBuilder<Collider>("Collider")
                                    .EngineClass()
                                    .Field("center", &Collider::center)
                                    .Field("size", &Collider::size)
                                    .Build();
  return info;
}

}  // namespace wp
