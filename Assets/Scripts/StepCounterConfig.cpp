#include "Assets/Scripts/StepCounterConfig.h"

#include <cmath>

#include "engine/core/ClassBuilder.h"

namespace game {

const wp::ClassInfo& StepCounterConfig::StaticClass() {
  static const wp::ClassInfo info =
      wp::ClassBuilder<StepCounterConfig>("StepCounterConfig")
          .Field("stepLength", &StepCounterConfig::stepLength)
          .Describe("Step Counter Settings", "Average step length in meters.")
          .Field("threshold", &StepCounterConfig::threshold)
          .Describe("Detection Settings", "Acceleration threshold for detecting steps.")
          .Build();
  return info;
}

std::vector<wp::SettingsObject::Fault> StepCounterConfig::Faults() const {
  std::vector<Fault> faults;
  // As CalibrateStepLength takes it: finite and above 0.
  if (!(stepLength > 0) || !std::isfinite(stepLength)) {
    faults.push_back({"stepLength", "expected a finite length above 0"});
  }
  if (!(threshold >= 0) || !std::isfinite(threshold)) {
    faults.push_back({"threshold", "expected a finite number from 0"});
  }
  return faults;
}

}  // namespace game
