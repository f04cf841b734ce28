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

  /// Every number outside its meaning (the table in StepCounterConfig.cpp): a step length of 0,
  /// a filter that never moves, a rate below 0 would count nonsense or nothing.
  [[nodiscard]] std::vector<Fault> Faults() const override;

  float stepLength = 0.75F;  ///< metres per step
  float threshold = 1;       ///< change in g between two frames above which a step counts
  /// "change": the frame-to-frame rule with `threshold`; "peak": the walking detector below.
  std::string detector = "change";

  // The walking detector ("peak"); see PeakStepDetector and docs/step-detection.md.
  float gravityTime = 3.0F;           ///< s, time constant of the filter that follows gravity
  float peakSmoothingTime = 0.06F;    ///< s, time constant of each of the two smoothing stages
  float peakMinSwing = 0.065F;        ///< g, least fall from a peak (rise from a trough) to turn
  float peakSwingShare = 0.33F;       ///< share of the recent peak-to-trough swing needed to turn
  float peakSwingRate = 0.04F;        ///< how fast the recent swing follows each step, 0 to 1
  float minStepInterval = 0.35F;      ///< s, shortest time between two steps
  float stepIntervalShare = 0.6F;     ///< share of the recent step period before the next step
  float stepIntervalRate = 0.2F;      ///< how fast the recent step period follows each step
  float maxStepInterval = 1.0F;       ///< s, longest time between two steps in rhythm
  float twinPeakShare = 0.7F;         ///< two close peaks this alike (smaller / larger) are twins
  int twinSteps = 2;                  ///< steps in a row with a twin that are shaking, not walking
  float missedStepTolerance = 0.15F;  ///< a gap of 2 step periods, give or take this, is 2 steps
  int walkStartSteps = 8;             ///< steps in rhythm before a walk counts
  float rhythmTolerance = 0.35F;      ///< share a step may differ from the same foot's before
  float walkStartSwing = 0.12F;       ///< g, least mean swing of those steps
  int walkQuickSteps = 5;             ///< fewer steps in rhythm that count when they swing more
  float walkQuickSwing = 0.2F;        ///< g, least mean swing of those fewer steps
  int walkStartBacklog = 12;          ///< steps before them that count with them
  float walkPauseTime = 3.0F;         ///< s, longest pause within one walk
};

}  // namespace game
