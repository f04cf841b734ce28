#pragma once

#include <string_view>

#include "engine/core/ClassWide.h"
#include "engine/core/Component.h"

namespace game {

/// Keeps the day's step count across launches in the preference store and starts a fresh
/// count on a new calendar day. It holds no data of its own; the step detector calls it at
/// its start (the day test) and in every frame step (the count).
class StepDataHandler final : public wp::Component, public wp::ClassWide<StepDataHandler> {
  WP_REFLECTED_CLASS()
 public:
  /// The day test: restores the stored count on the same day, resets it on any other, and
  /// records today as the day of the last test.
  void CheckForNewDay();
  /// Records the count in the preference store; runs every frame, so it only sets the value.
  void SaveDailySteps(int stepCount);

 private:
  void ResetDailySteps();
  void LoadDailySteps();

  static constexpr std::string_view lastRecordedDateKey = "LastRecordedDate";
  static constexpr std::string_view dailyStepsKey = "DailySteps";
};

}  // namespace game
