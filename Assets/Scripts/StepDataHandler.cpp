#include "Assets/Scripts/StepDataHandler.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Assets/Scripts/StepCounter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& StepDataHandler::StaticClass() {
  static const wp::ClassInfo info =
      wp::ClassBuilder<StepDataHandler>("StepDataHandler")
          .Operation("CheckForNewDay", &StepDataHandler::CheckForNewDay)
          .Operation("SaveDailySteps", &StepDataHandler::SaveDailySteps)
          .Operation("CheckForMidnight", &StepDataHandler::CheckForMidnight)
          .Build();
  return info;
}

void StepDataHandler::CheckForNewDay() {
  wp::PreferenceStore& prefs = runtime().prefs();
  const std::string today = runtime().date().Today();
  // No date stored yet counts as today: the very first launch takes the load path.
  const std::string stored = prefs.GetString(lastRecordedDateKey, today);
  // Any other text, an earlier date included, is a new day.
  if (stored == today) {
    LoadDailySteps();
    (void)ReadHistory();  // only to report an unreadable one at once
  } else {
    CloseDay(stored);
    ResetDailySteps();
  }
  prefs.SetString(lastRecordedDateKey, today);
}

void StepDataHandler::SaveDailySteps(int stepCount) {
  runtime().prefs().SetInt(dailyStepsKey, stepCount);
}

void StepDataHandler::CheckForMidnight() {
  const std::string today = runtime().date().Today();
  if (runtime().prefs().GetString(lastRecordedDateKey, today) != today) CheckForNewDay();
}

void StepDataHandler::CloseDay(const std::string& storedDate) {
  // A stored date in another form names no day to keep.
  const std::optional<CalendarDay> day = CalendarDay::Parse(storedDate);
  StepHistory history = ReadHistory();
  if (!day) return;
  history.Close(*day, runtime().prefs().GetInt(dailyStepsKey, 0));
  runtime().prefs().SetString(stepHistoryKey, history.Format());
}

StepHistory StepDataHandler::ReadHistory() {
  const std::string text = runtime().prefs().GetString(stepHistoryKey);
  std::optional<StepHistory> history = StepHistory::Parse(text);
  if (history) return *history;
  if (!historyWarned) {
    historyWarned = true;
    const auto& file = runtime().prefs().file();
    const std::string where = file ? file->string() : std::string("the preference store");
    runtime().log().Warning(where + ": \"StepHistory\" is unreadable (" + wp::Quoted(text) +
                            "); the step history starts again with the next day closed.");
  }
  return StepHistory();
}

void StepDataHandler::ResetDailySteps() {
  runtime().prefs().SetInt(dailyStepsKey, 0);
  StepCounter::Instance(runtime())->ResetStepData();
  runtime().log().Info("New day, new steps! Counter reset.");
}

void StepDataHandler::LoadDailySteps() {
  // A day's count is never below 0; a store saying so was written by something else.
  const int count = std::max(0, runtime().prefs().GetInt(dailyStepsKey, 0));
  StepCounter::Instance(runtime())->LoadStepData(count);
  runtime().log().Info("Loaded steps from your last adventure.");
}

}  // namespace game
