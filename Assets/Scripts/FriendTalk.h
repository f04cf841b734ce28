#pragma once

#include <vector>

#include "Assets/Scripts/DailyGoal.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/MascotMood.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// The friend's side of a talk: each time the speech opens it says a line that fits the
/// moment (FriendLines). While the friend waits to be greeted, the Explore button carries a
/// badge and the home screen says so in a line (unless a panel covers it). The talk itself,
/// its reward and the friend's coming and going stay with Button_Functions and NPC.
class FriendTalk final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;          ///< npcToggle, Steps, Happyness, the screen
  wp::Ref<MascotMood> mood;              ///< the thresholds of the pet's mood
  wp::ObjectRef speech;                  ///< the speech bubble that a greeting opens
  wp::Ref<wp::TextLabel> text;           ///< the friend's words in it
  wp::ObjectRef badge;                   ///< on the Explore button
  wp::ObjectRef homeLine;                ///< on the home screen
  std::vector<wp::ObjectRef> coveredBy;  ///< panels the home line waits behind
  wp::Ref<DailyGoal> dailyGoal;          ///< the streak of days that met the walk goal
  int greetings = 0;                     ///< so far this run
  int lastLine = -1;                     ///< the index in FriendLines::All() of the line said last

  void Update() override;

 private:
  bool wasOpen_ = false;
};

}  // namespace game
