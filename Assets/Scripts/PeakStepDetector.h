#pragma once

#include "Assets/Scripts/StepCounterConfig.h"

namespace game {

/// The walking step detector: one step per peak of the acceleration's magnitude, so the
/// phone's orientation does not matter. Each reading goes through a slow filter that follows
/// gravity and a two-stage smoothing of what is left. The smoothed signal swings between peaks
/// and troughs; a peak is confirmed once the signal has fallen from it by the swing threshold
/// (a share of the recent peak-to-trough swings, never less than a least swing), and a trough
/// once it has risen again by as much, so the small wiggles of one footfall make one peak. A
/// peak is a step when it comes late enough after the previous one (a share of the recent step
/// period, never sooner than a shortest time). Steps are held back until a run of them has the
/// rhythm of walking, so a jolt or a phone turned over counts nothing; a pause longer than the
/// longest step interval ends the run. Constant work per reading and no allocation.
class PeakStepDetector {
 public:
  /// Takes one reading: `time` in seconds, `magnitude` its length in g. Returns the steps to
  /// book now: usually 0 or 1, the held-back run when a walk is recognised.
  int Add(double time, float magnitude, const StepCounterConfig& config);

 private:
  /// A confirmed peak at `time` of `swing` g above the trough before it; returns steps to book.
  int OnPeak(double time, double swing, const StepCounterConfig& config);

  bool started_ = false;
  double lastTime_ = 0;
  double gravity_ = 1;  // g, the slow mean of the magnitude
  double smooth1_ = 0;  // g above gravity, first smoothing stage
  double smooth2_ = 0;  // g above gravity, second stage: the signal the peaks are found in
  bool seekingPeak_ = true;
  double extreme_ = 0;         // highest (seeking a peak) or lowest value since the last turn
  double extremeTime_ = 0;     // its time
  double trough_ = 0;          // the last confirmed trough
  double swing_ = 0;           // recent peak-to-trough swing, g
  double stepInterval_ = 0.5;  // recent step period, seconds
  double lastStep_ = -1e9;     // time of the last peak taken as a step
  int heldSteps_ = 0;
  bool walking_ = false;
};

}  // namespace game
