#include "Assets/Scripts/PeakStepDetector.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// The share of the way a first-order filter of time constant `tau` moves in `dt`, so that the
/// filters behave the same at any sensor rate.
double Blend(double dt, double tau) {
  return tau > 0 ? 1 - std::exp(-dt / tau) : 1;
}

}  // namespace

int PeakStepDetector::Add(double time, float magnitude, const StepCounterConfig& config) {
  const double m = magnitude;
  if (!started_) {
    started_ = true;
    lastTime_ = time;
    gravity_ = m;
    peakHeight_ = 2.0 * config.peakMinHeight;
    stepInterval_ = 0.5;
    return 0;
  }
  const double dt = std::max(0.0, time - lastTime_);
  lastTime_ = time;
  const double smoothing = Blend(dt, config.peakSmoothingTime);
  gravity_ += (m - gravity_) * Blend(dt, config.gravityTime);
  smooth1_ += ((m - gravity_) - smooth1_) * smoothing;
  smooth2_ += (smooth1_ - smooth2_) * smoothing;

  const double sinceStep = anyStep_ ? time - lastStep_ : 1e9;
  int booked = 0;
  if (smooth2_ < previous_ && rising_) {
    const double height = previous_;
    const double needed =
        std::max<double>(config.peakMinHeight, config.peakHeightShare * peakHeight_);
    const double soonest =
        std::max<double>(config.minStepInterval, config.stepIntervalShare * stepInterval_);
    if (height > needed && sinceStep >= soonest) {
      peakHeight_ += (height - peakHeight_) * config.peakHeightRate;
      if (sinceStep <= config.maxStepInterval) {
        stepInterval_ += (sinceStep - stepInterval_) * config.stepIntervalRate;
      } else {
        heldSteps_ = 0;
        walking_ = false;
      }
      lastStep_ = time;
      anyStep_ = true;
      if (walking_) {
        booked = 1;
      } else if (++heldSteps_ >= config.walkStartSteps) {
        booked = heldSteps_;
        heldSteps_ = 0;
        walking_ = true;
      }
    }
    rising_ = false;
  } else if (smooth2_ > previous_) {
    rising_ = true;
  }
  previous_ = smooth2_;

  if (!anyStep_ || time - lastStep_ > config.maxStepInterval) {
    // A pause: the run is over and the height test relaxes for the next walk.
    walking_ = false;
    heldSteps_ = 0;
    peakHeight_ += (config.peakMinHeight - peakHeight_) * std::min(1.0, dt / config.gravityTime);
  }
  return booked;
}

}  // namespace game
