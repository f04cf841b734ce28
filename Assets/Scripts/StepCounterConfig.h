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

  /// A step length of 0 or less, and a negative threshold, would count nonsense.
  [[nodiscard]] std::vector<Fault> Faults() const override;

  float stepLength = 0.75F;  ///< metres per step
  float threshold = 1;       ///< change in g between two frames above which a step counts
  /// "change": the frame-to-frame rule with `threshold`; "peak": the walking detector below.
  std::string detector = "change";

  // The walking detector ("peak"); see PeakStepDetector.
  float gravityTime = 3.0F;         ///< s, time constant of the filter that follows gravity
  float peakSmoothingTime = 0.06F;  ///< s, time constant of each of the two smoothing stages
  float peakMinSwing = 0.065F;      ///< g, least fall from a peak (rise from a trough) to turn
  float peakSwingShare = 0.33F;     ///< share of the recent peak-to-trough swing needed to turn
  float peakSwingRate = 0.04F;      ///< how fast the recent swing follows each step, 0 to 1
  float minStepInterval = 0.35F;    ///< s, shortest time between two steps
  float stepIntervalShare = 0.6F;   ///< share of the recent step period before the next step
  float stepIntervalRate = 0.2F;    ///< how fast the recent step period follows each step
  float maxStepInterval = 1.0F;     ///< s, longest time between two steps of one walk
  int walkStartSteps = 3;           ///< steps in rhythm before a walk counts
};

}  // namespace game
