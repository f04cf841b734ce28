#pragma once

#include <string>

#include "engine/core/SettingsObject.h"

namespace game {

/// The pedometer's tunables, kept in their own settings file and shared by every holder, so a
/// calibration made while playing is seen everywhere at once.
class StepCounterConfig final : public wp::SettingsObject {
  WP_REFLECTED_CLASS()
 public:
  StepCounterConfig() { name = "StepCounterConfig"; }

  float stepLength = 0.75F;  ///< metres per step
  float threshold = 1;       ///< change in g between two frames above which a step counts
  /// "change": the frame-to-frame rule with `threshold`; "peak": the walking detector below.
  std::string detector = "change";

  // The walking detector ("peak"); see PeakStepDetector.
  float gravityTime = 1.5F;         ///< s, time constant of the filter that follows gravity
  float peakSmoothingTime = 0.03F;  ///< s, time constant of each of the two smoothing stages
  float peakMinHeight = 0.05F;      ///< g above gravity a step's peak must reach at least
  float peakHeightShare = 0.4F;     ///< share of the recent steps' peak height a step must reach
  float peakHeightRate = 0.05F;     ///< how fast the recent peak height follows each step
  float minStepInterval = 0.25F;    ///< s, shortest time between two steps
  float stepIntervalShare = 0.6F;   ///< share of the recent step period before the next step
  float stepIntervalRate = 0.2F;    ///< how fast the recent step period follows each step
  float maxStepInterval = 1.0F;     ///< s, longest time between two steps of one walk
  int walkStartSteps = 3;           ///< steps in rhythm before a walk counts
};

}  // namespace game
