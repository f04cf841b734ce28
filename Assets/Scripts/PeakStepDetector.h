#pragma once

#include "Assets/Scripts/StepCounterConfig.h"

namespace game {

/// The walking step detector: one step per peak of the acceleration's magnitude. Each reading
/// goes through a slow filter that follows gravity and a two-stage smoothing of what is left;
/// a local maximum of the smoothed signal is a step when it stands above an adaptive height (a
/// share of the recent steps' peaks) and comes late enough after the previous step (a share of
/// the recent step period, never sooner than a shortest time). Steps are held back until a run
/// of them has the rhythm of walking, so a jolt or a phone turned over counts nothing; a pause
/// longer than the longest step interval ends the run. Constant work per reading, no memory.
class PeakStepDetector {
 public:
  /// Takes one reading: `time` in seconds, `magnitude` its length in g. Returns the steps to
  /// book now: usually 0 or 1, the held-back run when a walk is recognised.
  int Add(double time, float magnitude, const StepCounterConfig& config);

 private:
  bool started_ = false;
  double lastTime_ = 0;
  double gravity_ = 1;
  double smooth1_ = 0;
  double smooth2_ = 0;
  double previous_ = 0;
  bool rising_ = false;
  double peakHeight_ = -1;   // recent step peaks, g above gravity; < 0 until the first reading
  double stepInterval_ = 0;  // recent step period, seconds
  double lastStep_ = 0;
  bool anyStep_ = false;
  int heldSteps_ = 0;
  bool walking_ = false;
};

}  // namespace game
