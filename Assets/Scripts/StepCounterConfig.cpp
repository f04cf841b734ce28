/*
 * Publishes the pedometer's settings to the engine by name and checks two of its numbers. The
 * class description pairs each reflected name with its member, a heading and a help text, so a
 * field added to the class has no name there until it gets an entry here. The check reads the
 * current values and changes nothing, leaving the caller to act on the faults it returns.
 */
#include "Assets/Scripts/StepCounterConfig.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& StepCounterConfig::StaticClass() {
  // Built on the first call and kept for the rest of the program, so later calls return a
  // reference to the same object.
  static const wp::ClassInfo info =
      wp::ClassBuilder<StepCounterConfig>("StepCounterConfig")
          .Field("stepLength", &StepCounterConfig::stepLength)
          .Describe("Step Counter Settings", "Average step length in meters.")
          .Field("threshold", &StepCounterConfig::threshold)
          .Describe("Detection Settings", "Acceleration threshold for detecting steps.")
          .Field("detector", &StepCounterConfig::detector)
          .Describe("Detection Settings",
                    "\"change\": a step per frame whose change exceeds the threshold; "
                    "\"peak\": one step per walking step, from every reading.")
          .Field("gravityTime", &StepCounterConfig::gravityTime)
          .Describe("Walking Detector", "Seconds over which the gravity estimate follows.")
          .Field("peakSmoothingTime", &StepCounterConfig::peakSmoothingTime)
          .Describe("Walking Detector", "Seconds of smoothing in each of two stages.")
          .Field("peakMinSwing", &StepCounterConfig::peakMinSwing)
          .Describe("Walking Detector", "Least fall in g from a peak that makes it a peak.")
          .Field("peakSwingShare", &StepCounterConfig::peakSwingShare)
          .Describe("Walking Detector", "Share of the recent peak-to-trough swing to fall.")
          .Field("peakSwingRate", &StepCounterConfig::peakSwingRate)
          .Describe("Walking Detector", "How fast the recent swing adapts, 0 to 1.")
          .Field("minStepInterval", &StepCounterConfig::minStepInterval)
          .Describe("Walking Detector", "Shortest time in seconds between two steps.")
          .Field("stepIntervalShare", &StepCounterConfig::stepIntervalShare)
          .Describe("Walking Detector", "Share of the recent step period before the next step.")
          .Field("stepIntervalRate", &StepCounterConfig::stepIntervalRate)
          .Describe("Walking Detector", "How fast the recent step period adapts, 0 to 1.")
          .Field("maxStepInterval", &StepCounterConfig::maxStepInterval)
          .Describe("Walking Detector", "Longest time in seconds between steps of one walk.")
          .Field("walkStartSteps", &StepCounterConfig::walkStartSteps)
          .Describe("Walking Detector", "Steps in rhythm before a walk is counted.")
          .Build();
  return info;
}

// Tests stepLength and threshold independently, so one call can report both; an empty list means
// neither was at fault.
std::vector<wp::SettingsObject::Fault> StepCounterConfig::Faults() const {
  std::vector<Fault> faults;
  // As CalibrateStepLength takes it: finite and above 0.
  if (!(stepLength > 0) || !std::isfinite(stepLength)) {
    faults.push_back({"stepLength", "expected a finite length above 0"});
  }
  // The comparison is negated because NaN compares false with every number and so lands here;
  // isfinite then turns away infinity, which passes the first test. Unlike a step length, a
  // threshold of exactly 0 is accepted.
  if (!(threshold >= 0) || !std::isfinite(threshold)) {
    faults.push_back({"threshold", "expected a finite number from 0"});
  }
  return faults;
}

}  // namespace game
