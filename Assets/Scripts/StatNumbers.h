#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// Writes each care stat's whole number on its bar, as the player reads it (ShownStat).
class StatNumbers final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::Ref<wp::TextLabel> orangeText;
  wp::Ref<wp::TextLabel> blueText;
  wp::Ref<wp::TextLabel> greenText;

  void Update() override;
};

}  // namespace game
