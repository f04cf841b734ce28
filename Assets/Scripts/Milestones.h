#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/DailyGoal.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/PlayerSkins.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// The album of what the player has done, on the info screen: the first walk, the first day of
/// 10,000 steps, a 3- and a 7-day streak, 100 pieces of trash, every skin tried and the friend
/// met 10 times. Each is kept in the store with the day it was earned (under daysKey) and lit
/// from then on; the counts that lead to them are kept too. The album's line of the latest is
/// written when the album shows.
class Milestones final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  enum Milestone {
    kFirstWalk,
    kBigDay,
    kStreak3,
    kStreak7,
    kTrash100,
    kEverySkin,
    kFriend10,
    kCount
  };
  /// The days they were earned, in the album's order: "yyyyMMdd" each, or kNotYet, joined by
  /// commas, so that an earned one rewrites the text in place.
  static constexpr std::string_view daysKey = "MilestoneDays";
  static constexpr std::string_view kNotYet = "--------";
  /// What the latest line calls each.
  static constexpr std::array<std::string_view, kCount> kTitles = {
      "First walk",          "10,000 steps in a day", "3-day streak",       "7-day streak",
      "100 pieces of trash", "Every skin tried",      "Friend met 10 times"};

  wp::Ref<GameLogic> gameLogic;       ///< Steps, RPoints and the friend's coming
  wp::Ref<DailyGoal> dailyGoal;       ///< the streak
  wp::Ref<PlayerSkins> skins;         ///< the skin worn
  std::vector<wp::ObjectRef> badges;  ///< one Image each, in the album's order
  wp::Ref<wp::TextLabel> latest;      ///< the latest one earned, and when
  wp::Color litColor{0.68F, 0.37F, 0.03F, 1};
  wp::Color unlitColor{0.36F, 0.4F, 0.46F, 1};

  int trashCollected = 0;  ///< pieces tapped, ever
  int friendsMet = 0;      ///< greetings of the friend, ever
  int skinsTried = 0;      ///< a bit for each skin worn, by its index
  int earned = 0;          ///< a bit for each milestone earned

  /// "23 Dec 2026" of a "yyyyMMdd" day.
  [[nodiscard]] static std::string DayText(const std::string& yyyyMMdd);

  void Restore() override;
  void Start() override;
  void Update() override;

 private:
  void Count();
  void Earn(Milestone milestone);
  void ShowLatest();
  /// The day milestone `m` was earned, or kNotYet.
  [[nodiscard]] std::string_view DayOf(int m) const;

  std::string days_;  ///< as kept under daysKey

  int lastRPoints_ = -1;
  bool friendWaited_ = false;
  int shownEarned_ = -1;
};

}  // namespace game
