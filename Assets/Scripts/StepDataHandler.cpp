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
  // A clock past year 9999 or before 1000 names no day the store can keep: the count goes on
  // under the day it has.
  if (!CalendarDay::Parse(today)) {
    if (!dateWarned) {
      dateWarned = true;
      runtime().log().Warning("The device's date " + wp::Quoted(today) +
                              " is no day of the calendar; the steps stay with the last day.");
    }
    LoadDailySteps();
    return;
  }
  // No date stored yet counts as today: the very first launch takes the load path.
  const std::string stored = prefs.GetString(lastRecordedDateKey, today);
  if (stored == today) {
    LoadDailySteps();
    (void)ReadHistory();  // only to report an unreadable one at once
  } else if (!CalendarDay::Parse(stored)) {
    KeepStepsOfUnreadableDay(stored);
  } else {
    CloseDay(stored);
    // A day the history holds was walked before (the clock set back and forward again, a time
    // zone crossed and back): its count goes on from there.
    StepHistory history = ReadHistory();
    const int walked = history.Take(*CalendarDay::Parse(today));
    if (walked > 0) {
      prefs.SetString(stepHistoryKey, history.Format());
      prefs.SetInt(dailyStepsKey, walked);
      LoadDailySteps();
    } else {
      ResetDailySteps();
    }
  }
  prefs.SetString(lastRecordedDateKey, today);
}

void StepDataHandler::KeepStepsOfUnreadableDay(const std::string& storedDate) {
  wp::PreferenceStore& prefs = runtime().prefs();
  StepHistory history = ReadHistory();
  const int steps = std::max(0, prefs.GetInt(dailyStepsKey, 0));
  std::string kept = "today's";
  if (!history.entries().empty() && steps > 0) {
    // The last day the store could name is the best guess of the day they were walked.
    const CalendarDay last = history.entries().back().day;
    history.Close(last, steps);
    prefs.SetString(stepHistoryKey, history.Format());
    kept = "those of " + last.Format();
    ResetDailySteps();
  } else {
    LoadDailySteps();
  }
  runtime().log().Warning("The stored \"LastRecordedDate\" " + wp::Quoted(storedDate) +
                          " is unreadable; its " + std::to_string(steps) + " steps are kept as " +
                          kept + ".");
}

void StepDataHandler::SaveDailySteps(int stepCount) {
  runtime().prefs().SetInt(dailyStepsKey, stepCount);
}

void StepDataHandler::CheckForMidnight() {
  const std::string today = runtime().date().Today();
  if (!CalendarDay::Parse(today)) return;  // told once by the day test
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
