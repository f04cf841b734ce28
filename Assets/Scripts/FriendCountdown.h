#pragma once

#include <string>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// Tells the player, on the explore screen and on the steps card, how many steps are left
/// until the friend comes by, from the hub's count towards it; while the friend is there, that
/// it is, and while it talks, that it does.
class FriendCountdown final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;
  wp::Ref<wp::TextLabel> exploreText;  ///< on the explore screen's card
  wp::Ref<wp::TextLabel> stepsText;    ///< on the steps card
  wp::ObjectRef speech;                ///< the companion's speech: shown while they talk

  /// Steps still to walk when `tempDistance` steps count towards the friend: it comes at the
  /// step that takes the count above the hub's threshold.
  [[nodiscard]] static int StepsLeft(int tempDistance);
  /// "12 steps", "1 step".
  [[nodiscard]] static std::string Steps(int count);

  void Update() override;

 private:
  /// The steps left on the labels; 0 for the friend being there, -2 for its talk.
  int shown_ = -1;
};

}  // namespace game
