#include "Assets/Scripts/StepCounterConfig.h"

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

}  // namespace game
