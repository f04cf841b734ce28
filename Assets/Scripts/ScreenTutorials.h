#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/TutorialManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Ties each tutorial to what it explains: a main screen's tutorial (ids 1 to 3, by screen
/// state) or the skins menu's (id 4). Whenever the player arrives there, by a button, a swipe or
/// an arrow, it asks for the tutorial, which shows until closed once; leaving hides the one
/// that was open, to show again at the next visit.
class ScreenTutorials final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::Ref<TutorialManager> tutorials;
  wp::ObjectRef skinsMenu;

  void Update() override;

 private:
  /// The tutorial id of where the player is now; 0 for a place without one.
  [[nodiscard]] int Here(int state, bool skinsOpen);

  int visited_ = 0;     ///< the tutorial id of where the player was at the last frame step
  int lastState_ = -1;  ///< the screen state then
  bool skinsOpen_ = false;
  bool skinsOnTop_ = false;  ///< the skins menu opened after the information screen under it
};

}  // namespace game
