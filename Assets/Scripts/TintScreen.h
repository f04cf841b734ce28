#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/SpriteRenderer.h"

namespace game {

/// Tints the whole view by the screen: the colour of a sprite laid over the scene fades,
/// alpha included, towards a colour per screen state.
class TintScreen final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::Ref<wp::SpriteRenderer> tint;  ///< drawn over the scene
  float colorChangeSpeed = 2;        ///< per second

  void Update() override;

  /// The colour the tint fades towards on a screen state.
  [[nodiscard]] static wp::Color TargetFor(int gameState);
};

}  // namespace game
