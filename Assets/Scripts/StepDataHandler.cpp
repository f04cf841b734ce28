#include "Assets/Scripts/StepDataHandler.h"

#include <string>

#include "Assets/Scripts/StepCounter.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/DateService.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& StepDataHandler::StaticClass() {
  static const wp::ClassInfo info =
      wp::ClassBuilder<StepDataHandler>("StepDataHandler")
          .Operation("CheckForNewDay", &StepDataHandler::CheckForNewDay)
          .Operation("SaveDailySteps", &StepDataHandler::SaveDailySteps)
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
  } else {
    ResetDailySteps();
  }
  prefs.SetString(lastRecordedDateKey, today);
}

void StepDataHandler::SaveDailySteps(int stepCount) {
  runtime().prefs().SetInt(dailyStepsKey, stepCount);
}

void StepDataHandler::ResetDailySteps() {
  runtime().prefs().SetInt(dailyStepsKey, 0);
  StepCounter::Instance(runtime())->ResetStepData();
  runtime().log().Info("New day, new steps! Counter reset.");
}

void StepDataHandler::LoadDailySteps() {
  const int count = runtime().prefs().GetInt(dailyStepsKey, 0);
  StepCounter::Instance(runtime())->LoadStepData(count);
  runtime().log().Info("Loaded steps from your last adventure.");
}

}  // namespace game
