/*
 * Update works out scale and alpha from the burst's age alone, while Start schedules the object's
 * removal, so no frame has to end it.
 */
#include "Assets/Scripts/HitBurst.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& HitBurst::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<HitBurst>("HitBurst")
                                        .Field("sprite", &HitBurst::sprite)
                                        .Field("duration", &HitBurst::duration)
                                        .Field("growTo", &HitBurst::growTo)
                                        .Build();
  return info;
}

void HitBurst::Start() {
  startScale_ = gameObject().localScale().x;
  runtime().Destroy(object(), duration);
}

void HitBurst::Update() {
  age_ += runtime().deltaTime();
  // A duration of zero or less goes straight to the end state instead of dividing by it.
  const float t = duration > 0 ? std::clamp(age_ / duration, 0.0F, 1.0F) : 1;
  // Growth slows towards the end: with growTo 1.8, t = 0.5 gives 1 + 0.8 * 0.75 = 1.6.
  const float grow = 1 + (growTo - 1) * (1 - (1 - t) * (1 - t));
  gameObject().SetLocalScale(wp::Vec3(startScale_ * grow));
  sprite->color.a = 1 - t;
}

}  // namespace game
