#pragma once

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace game {

/// Shows a hit on a piece of trash, beside the piece's own reward: a burst where the piece was,
/// its recycling points floating up from there on the screen, and a tick in the hand.
class TrashHit final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::TemplateRef burst;  ///< a HitBurst, made at the piece's place, facing the camera
  wp::TemplateRef rise;   ///< a RiseFloat in the UI, made over the piece's place on the screen

  void OnTap() override;
};

}  // namespace game
