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
    swing_ = 2.0 * config.peakMinSwing;
    return 0;
  }
  const double dt = std::max(0.0, time - lastTime_);
  lastTime_ = time;
  const double smoothing = Blend(dt, config.peakSmoothingTime);
  gravity_ += (m - gravity_) * Blend(dt, config.gravityTime);
  smooth1_ += ((m - gravity_) - smooth1_) * smoothing;
  smooth2_ += (smooth1_ - smooth2_) * smoothing;
  const double s = smooth2_;

  const double needed = std::max<double>(config.peakMinSwing, config.peakSwingShare * swing_);
  int booked = 0;
  if (seekingPeak_) {
    if (s > extreme_) {
      extreme_ = s;
      extremeTime_ = time;
    } else if (s < extreme_ - needed) {
      booked = OnPeak(extremeTime_, extreme_ - trough_, config);
      seekingPeak_ = false;
      extreme_ = s;
      extremeTime_ = time;
    }
  } else if (s < extreme_) {
    extreme_ = s;
    extremeTime_ = time;
  } else if (s > extreme_ + needed) {
    trough_ = extreme_;
    seekingPeak_ = true;
    extreme_ = s;
    extremeTime_ = time;
  }

  if (time - lastStep_ > config.maxStepInterval) {
    // A pause: the run is over and the swing threshold relaxes for the next walk.
    walking_ = false;
    heldSteps_ = 0;
    swing_ += (2.0 * config.peakMinSwing - swing_) * std::min(1.0, dt / config.gravityTime);
  }
  return booked;
}

int PeakStepDetector::OnPeak(double time, double swing, const StepCounterConfig& config) {
  const double since = time - lastStep_;
  const double soonest =
      std::max<double>(config.minStepInterval, config.stepIntervalShare * stepInterval_);
  // The second hump of one footfall.
  if (since < soonest) return 0;
  swing_ += (swing - swing_) * config.peakSwingRate;
  if (since <= config.maxStepInterval) {
    stepInterval_ += (since - stepInterval_) * config.stepIntervalRate;
  } else {
    heldSteps_ = 0;
    walking_ = false;
  }
  lastStep_ = time;
  if (walking_) return 1;
  if (++heldSteps_ < config.walkStartSteps) return 0;
  const int run = heldSteps_;
  heldSteps_ = 0;
  walking_ = true;
  return run;
}

}  // namespace game
