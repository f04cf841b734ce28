#pragma once

#include <string>
#include <string_view>

#include "Assets/Scripts/StepHistory.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Component.h"

namespace game {

/// Keeps the day's step count across launches in the preference store and starts a fresh
/// count on a new calendar day, keeping the closed day's total in the step history. It holds
/// no data of its own; the step detector calls it at its start (the day test), in every frame
/// step (the count) and about once a minute (the midnight test).
class StepDataHandler final : public wp::Component, public wp::ClassWide<StepDataHandler> {
  WP_REFLECTED_CLASS()
 public:
  /// The day test: restores the stored count on the same day, resets it on any other, and
  /// records today as the day of the last test.
  void CheckForNewDay();
  /// Records the count in the preference store; runs every frame, so it only sets the value.
  void SaveDailySteps(int stepCount);
  /// While playing: when the date has changed since the last day test, closes the old day and
  /// starts the new one as the day test at a launch would.
  void CheckForMidnight();
  /// The step history in the store; an unreadable one counts as empty, with a warning once.
  [[nodiscard]] StepHistory ReadHistory();

 private:
  void ResetDailySteps();
  void LoadDailySteps();
  /// A stored date that names no day: its count is added to the history's last day, or kept as
  /// today's when the history has none, with a warning.
  void KeepStepsOfUnreadableDay(const std::string& storedDate);
  /// Keeps the stored count as the total of the stored day in the step history.
  void CloseDay(const std::string& storedDate);

  static constexpr std::string_view lastRecordedDateKey = "LastRecordedDate";
  static constexpr std::string_view dailyStepsKey = "DailySteps";
  static constexpr std::string_view stepHistoryKey = "StepHistory";
  bool historyWarned = false;
  bool dateWarned = false;
};

}  // namespace game
