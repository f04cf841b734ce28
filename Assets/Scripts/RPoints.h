#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// Writes the recycling and discovery points of the hub into two labels every frame.
class RPoints final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// Shows GameLogic's RPoints.
  wp::Ref<wp::TextLabel> Recycled;
  /// Shows GameLogic's GPoints.
  wp::Ref<wp::TextLabel> discovery;
  /// Source of the two counters.
  wp::Ref<GameLogic> gameLogic;

  void Update() override;
};

}  // namespace game
