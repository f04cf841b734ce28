#pragma once

#include <string>
#include <string_view>

#include "Assets/Scripts/CalendarDay.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/StepDataHandler.h"
#include "Assets/Scripts/StepHistory.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ProgressRing.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// The day's walk goal and the streak of days that met it. The player sets the goal on the
/// steps card in steps of goalStep; it is kept in the store under goalKey. The streak counts
/// the days in a row up to today whose total met the goal, from the step history, today once
/// it is met: a missed day (one without a total, too) ends it, and a clock set back counts only
/// the days up to its today. Meeting the goal plays a short celebration once a day, remembered
/// under celebratedKey; it pays no stat.
class DailyGoal final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  static constexpr int goalStep = 500;
  static constexpr int leastGoal = 500;
  static constexpr int mostGoal = 50000;
  static constexpr std::string_view goalKey = "DailyGoal";
  static constexpr std::string_view celebratedKey = "GoalCelebratedOn";

  int goal = 5000;  ///< steps a day
  int streak = 0;   ///< days in a row, up to today, that met the goal

  wp::Ref<GameLogic> gameLogic;       ///< today's Steps
  wp::Ref<StepDataHandler> stepData;  ///< the step history
  wp::Ref<wp::ProgressRing> ring;     ///< the day's share of the goal
  wp::Ref<wp::TextLabel> shareText;   ///< "40%" inside the ring
  wp::Ref<wp::TextLabel> goalText;    ///< "Goal: 5,000 steps"
  wp::Ref<wp::TextLabel> streakText;  ///< "3-day streak"
  wp::ObjectRef celebration;          ///< shown for celebrateSeconds when the goal is met
  float celebrateSeconds = 3;

  /// The streak on `today`, whose steps so far are `todaySteps`, by the history's past days.
  [[nodiscard]] static int Streak(const StepHistory& history, CalendarDay today, int todaySteps,
                                  int goal);
  /// "5,000": a step count with its thousands apart.
  [[nodiscard]] static std::string Grouped(int steps);

  void RaiseGoal();
  void LowerGoal();

  void Restore() override;
  void Start() override;
  void Update() override;

 private:
  /// Brings the streak and the card up to date; returns today's steps.
  int Refresh();
  /// Reads the history again for the pedometer's day `today`.
  void LoadDay(const std::string& today);
  void Show(int todaySteps);
  /// The goal is met today for the first time: the celebration (and, where the platform has
  /// one, a buzz of the phone's haptics, which belongs here).
  void Celebrate(const std::string& today);

  std::string shownDay_;
  StepHistory history_;
  int pastSteps_ = 0;  ///< today's total kept in the history already (a clock set back)
  int shownGoal_ = -1;
  int shownSteps_ = -1;
  int shownStreak_ = -1;
  float celebratingFor_ = -1;
};

}  // namespace game
