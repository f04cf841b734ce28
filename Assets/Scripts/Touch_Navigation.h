#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// Turns horizontal swipes of the first touch into page changes between the steps, AR and
/// explore screens. Swipes leave the back history alone, and do nothing while the skins menu
/// is open.
class Touch_Navigatio final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::ObjectRef skinsMenu;

  void Update() override;

  /// A swipe to the left: logs "Left" and moves one page down (3 from home, wrapping 1 to 3).
  void NextPage();
  /// A swipe to the right: logs "Right" and moves one page up (1 from home, wrapping 3 to 1).
  void PrevousPage();

 private:
  // Private, but carried in the scene data.
  wp::Vec2 startTouchPosition{0, 0};  ///< where the first touch last began
  wp::Vec2 endTouchPosition{0, 0};    ///< where the first touch last ended
};

}  // namespace game
