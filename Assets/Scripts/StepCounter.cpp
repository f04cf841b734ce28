#include "Assets/Scripts/StepCounter.h"

#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "Assets/Scripts/StepDataHandler.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"
#include "engine/core/Quoted.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

int CountedOne(int count) {
  return count == std::numeric_limits<int>::max() ? count : count + 1;
}

}  // namespace

const wp::ClassInfo& StepCounter::StaticClass() {
  static const wp::ClassInfo info =
      wp::ClassBuilder<StepCounter>("StepCounter")
          .Field("StepsText", &StepCounter::StepsText)
          .Field("DistanceText", &StepCounter::DistanceText)
          .Field("gameLogic", &StepCounter::gameLogic)
          .Field("walking", &StepCounter::walking)
          .Group("Configuration")
          .Field("config", &StepCounter::config)
          // The fields under this label, the two readings, are not scene data.
          .Group("Runtime Variables")
          .Operation("CalibrateStepLength", &StepCounter::CalibrateStepLength)
          .Operation("ResetStepData", &StepCounter::ResetStepData)
          .Operation("LoadStepData", &StepCounter::LoadStepData)
          .Build();
  return info;
}

void StepCounter::Start() {
  if (!config.IsSet()) {
    runtime().log().Error("Oops! StepCounterConfig is missing!");
    return;
  }
  prevAcceleration = runtime().input().acceleration();
  StepDataHandler::Instance(runtime())->CheckForNewDay();
}

namespace {

/// Seconds of game time between two midnight tests: cheap, and a day's end is seen within it.
constexpr float kDateCheckSeconds = 60;

}  // namespace

void StepCounter::Update() {
  if (!config.IsSet()) return;
  DetectSteps();
  CalculateDistance();
  StepDataHandler::Instance(runtime())->SaveDailySteps(gameLogic->Steps);
  CheckForMidnight();

  const std::string steps = wp::FormatInt(gameLogic->Steps);
  const std::string distance = wp::FormatFloat(gameLogic->distanceWalked);
  // A missing label must not stop the pedometer: counting and saving are done by now, and the
  // labels simply keep their old text.
  try {
    StepsText->text = steps;
    DistanceText->text = distance;
  } catch (...) {
  }
}

void StepCounter::DetectSteps() {
  const std::string& detector = config->detector;
  if (detector == "peak") {
    DetectPeaks();
    return;
  }
  if (detector != "change" && !warnedDetector) {
    warnedDetector = true;
    runtime().log().Warning("StepCounterConfig.detector: unknown detector " + wp::Quoted(detector) +
                            "; counting with \"change\".");
  }
  DetectChange();
}

void StepCounter::DetectChange() {
  acceleration = runtime().input().acceleration();
  const float change = glm::length(acceleration - prevAcceleration);
  // Raw consecutive readings, gravity included: a one-frame jolt counts on the way there and
  // on the way back.
  if (change > config->threshold) BookStep();
  prevAcceleration = acceleration;
}

void StepCounter::DetectPeaks() {
  const StepCounterConfig& settings = *config;
  for (const wp::AccelReading& r : runtime().input().accelerationReadings()) {
    for (int n = peaks.Add(r.time, glm::length(r.a), settings); n > 0; --n) BookStep();
  }
  walking = peaks.InRhythm();
  acceleration = runtime().input().acceleration();
  prevAcceleration = acceleration;
}

void StepCounter::BookStep() {
  GameLogic& hub = *gameLogic;
  // A count at its largest stays there: wrapping would save a negative day.
  hub.Steps = CountedOne(hub.Steps);
  hub.tempSteps = CountedOne(hub.tempSteps);
  hub.GPoints = CountedOne(hub.GPoints);
  hub.green += 0.1F;
  hub.tempDistance = CountedOne(hub.tempDistance);
  runtime().log().Info("Step detected! Count: " + wp::FormatInt(hub.Steps));
}

void StepCounter::CheckForMidnight() {
  sinceDateCheck += runtime().deltaTime();
  if (sinceDateCheck < kDateCheckSeconds) return;
  sinceDateCheck = 0;
  StepDataHandler::Instance(runtime())->CheckForMidnight();
}

void StepCounter::CalculateDistance() const {
  gameLogic->distanceWalked = config->stepLength * static_cast<float>(gameLogic->Steps);
}

void StepCounter::CalibrateStepLength(float newStepLength) {
  // Written so that not-a-number is refused too.
  if (newStepLength > 0) {
    config->stepLength = newStepLength;
    runtime().log().Info("Step length calibrated to: " + wp::FormatFloat(newStepLength) +
                         " meters");
  } else {
    runtime().log().Warning("Whoops! That's not a valid step length.");
  }
}

int StepCounter::GetStepCount() const {
  return gameLogic->Steps;
}

float StepCounter::GetDistanceWalked() const {
  return gameLogic->distanceWalked;
}

// Not const: operations are declared on non-const members.
// NOLINTNEXTLINE(readability-make-member-function-const)
void StepCounter::ResetStepData() {
  gameLogic->Steps = 0;
  gameLogic->distanceWalked = 0;
}

void StepCounter::LoadStepData(int loadedStepCount) {
  gameLogic->Steps = loadedStepCount;
  CalculateDistance();
}

}  // namespace game
