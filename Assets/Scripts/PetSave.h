#pragma once

#include <cstdint>
#include <string_view>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/LeafColorChanger.h"
#include "Assets/Scripts/PlayerSkins.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Keeps the pet between launches in the preference store: the three stats, both point
/// counters, the skin, the leaf colour and the arrow, the steps towards the friend and whether
/// the friend waits, and the minute the game was last played. Restore reads them once, before
/// anything else is given to the scene; the frame step writes each value when it changes, so
/// the autosave, a pause and quitting take it along. A store without these keys leaves the
/// scene's own values. The time since the last play drains the stats as TimeAway says.
class PetSave final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> game;
  wp::Ref<PlayerSkins> skins;
  wp::Ref<LeafColorChanger> garden;
  /// Seconds counted as time away at this launch; 0 for a first launch.
  int awaySeconds = 0;

  static constexpr std::string_view orangeKey = "PetOrange";
  static constexpr std::string_view blueKey = "PetBlue";
  static constexpr std::string_view greenKey = "PetGreen";
  static constexpr std::string_view recyclingKey = "PetRecyclingPoints";
  static constexpr std::string_view discoveryKey = "PetDiscoveryPoints";
  static constexpr std::string_view skinKey = "PetSkin";
  static constexpr std::string_view leafKey = "PetLeafColor";
  static constexpr std::string_view arrowKey = "PetArrow";
  static constexpr std::string_view arrowShownKey = "PetArrowShown";
  static constexpr std::string_view friendStepsKey = "FriendSteps";
  static constexpr std::string_view friendWaitingKey = "FriendWaiting";
  /// Minutes since 1970 (UTC): an integer the store holds for ages to come.
  static constexpr std::string_view lastPlayedKey = "LastPlayedMinute";

  void Restore() override;
  void Update() override;

 private:
  /// A stat kept as text; a value that does not read is reported and leaves the scene's.
  void RestoreStat(std::string_view key, float& stat);
  /// A choice kept by name; one the game does not know is reported and changes nothing.
  void RestoreChoices();
  void KeepStat(std::string_view key, float value, float& kept);
  void Unreadable(std::string_view key, std::string_view what);
  /// Drains the stats for the time since the minute last played.
  void CountTimeAway();

  /// What was last written of each stat: a frame formats only what changed.
  float keptOrange_ = -1;
  float keptBlue_ = -1;
  float keptGreen_ = -1;
};

}  // namespace game
