#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// One piece of trash: it lives lifeTime seconds, goes as soon as the camera view is off, and
/// a tap on it pays 10 recycling points and 5 blue.
class TrashBehavior final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// Recycling points a tap pays.
  static constexpr int kTapRPoints = 10;

  /// Seconds from the item's start until it removes itself.
  float lifeTime = 5;

  void Start() override;
  void Update() override;
  void OnTap() override;

 private:
  /// The hub, found at start: items are clones and the scene cannot set it.
  wp::Ref<GameLogic> gameLogic;
};

}  // namespace game
