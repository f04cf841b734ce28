#pragma once

#include <array>
#include <string>
#include <vector>

#include "Assets/Scripts/DailyGoal.h"
#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// The steps screen's week: seven bars, the oldest day first and today last, each with the
/// day's total and its initial, today in its own colour. The bars share a scale whose top is
/// the first round number (1, 2 or 5 times a power of ten, 100 at least) at or above the
/// week's best day, shown with its half on two labels; a day without steps has an empty bar.
/// Past days come from the step history, today from the hub's Steps.
class StepWeekChart final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<GameLogic> gameLogic;            ///< today's Steps
  std::vector<wp::ObjectRef> bars;         ///< seven objects with a Bar, oldest day first
  std::vector<wp::ObjectRef> dayLabels;    ///< seven objects with a TextLabel, as the bars
  std::vector<wp::ObjectRef> totalLabels;  ///< seven objects with a TextLabel, as the bars
  wp::Ref<wp::TextLabel> scaleTop;         ///< what a full bar stands for
  wp::Ref<wp::TextLabel> scaleHalf;        ///< what half a bar stands for
  wp::Color barColor{1, 0.55F, 0.1F, 1};
  wp::Color todayColor{1, 0.9F, 0.3F, 1};
  wp::Color labelColor{1, 1, 1, 1};
  wp::Ref<DailyGoal> dailyGoal;  ///< optional: its goal is drawn across the bars
  wp::ObjectRef goalLine;        ///< a line placed at the goal's height

  /// The scale's top for a week whose best day has `best` steps.
  [[nodiscard]] static int ScaleFor(int best);
  /// A step count as short as a bar's label must be: "8214", "12.3k", "40k".
  [[nodiscard]] static std::string ShortCount(int steps);

  void Update() override;

 private:
  static constexpr int kDays = 7;
  /// A bar's fill within its track (wp::Bar's).
  static constexpr float kBarInset = 4;
  /// Puts goalLine where a bar filled to `share` ends.
  void PlaceGoalLine(float share);
  /// Reads the past six days of the history for the pedometer's day `today`.
  void LoadWeek(const std::string& today);

  std::string shownDay;               ///< the day the past days were read for
  std::array<int, kDays - 1> past{};  ///< steps of the six days before it, oldest first
  std::array<int, kDays> weekdays{};  ///< 0 Monday .. 6 Sunday of each bar
};

}  // namespace game
