#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/SpriteRenderer.h"

namespace game {

/// A short burst where something was hit: its sprite grows and fades out, then the object
/// removes itself.
class HitBurst final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<wp::SpriteRenderer> sprite;
  float duration = 0.35F;  ///< seconds
  float growTo = 1.8F;     ///< the scale it ends at, from its scale at start

  void Start() override;
  void Update() override;

 private:
  float startScale_ = 1;
  float age_ = 0;
};

}  // namespace game
