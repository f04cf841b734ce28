#include "Assets/Scripts/PeakStepDetector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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
  if (seekingPeak_) {
    if (s > extreme_) {
      extreme_ = s;
      extremeTime_ = time;
    } else if (s < extreme_ - needed) {
      OnPeak(extremeTime_, extreme_ - trough_, config);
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

  int booked = 0;
  if (pending_) {
    const double until = pendingTime_ + Soonest(config);
    // The step stands once no peak can still claim its place: none is rising before then.
    if (time >= until && (!seekingPeak_ || extremeTime_ >= until)) {
      pending_ = false;
      booked = OnStep(pendingTime_, pendingSwing_, config);
    }
  }
  if (!pending_ && time - lastStep_ > config.walkPauseTime &&
      time - lastStep_ > config.maxStepInterval) {
    // A pause: the walk is over and the swing threshold relaxes for the next one.
    StopWalk();
    swing_ += (2.0 * config.peakMinSwing - swing_) * std::min(1.0, dt / config.gravityTime);
  }
  return booked;
}

double PeakStepDetector::Soonest(const StepCounterConfig& config) const {
  return std::max<double>(config.minStepInterval, config.stepIntervalShare * stepInterval_);
}

void PeakStepDetector::OnPeak(double time, double swing, const StepCounterConfig& config) {
  if (!pending_) {
    pending_ = true;
    pendingTime_ = time;
    pendingSwing_ = swing;
    pendingTwin_ = false;
    return;
  }
  // Too soon for a step of its own: the larger peak is the step. A hump beside a footfall is
  // much smaller; one as large is the phone going back and forth faster than anyone steps.
  const double ratio = swing / pendingSwing_;
  if (ratio >= config.twinPeakShare && ratio * config.twinPeakShare <= 1) pendingTwin_ = true;
  if (ratio > 1) {
    pendingTime_ = time;
    pendingSwing_ = swing;
  }
}

int PeakStepDetector::OnStep(double time, double swing, const StepCounterConfig& config) {
  const double since = time - lastStep_;
  lastStep_ = time;
  twins_ = pendingTwin_ ? std::min(twins_ + 1, config.twinSteps) : 0;
  if (twins_ >= config.twinSteps) {
    StopWalk();
    return 0;
  }
  swing_ += (swing - swing_) * config.peakSwingRate;
  // Within a walk, a gap of two step periods hides a step too weak to see.
  const bool missed = walking_ && std::abs(since / stepInterval_ - 2) <= config.missedStepTolerance;
  if (since <= config.maxStepInterval && !missed) {
    stepInterval_ += (since - stepInterval_) * config.stepIntervalRate;
  }
  if (since > std::max(config.walkPauseTime, config.maxStepInterval)) StopWalk();
  if (!walking_) return OnHeldStep(since, swing, config);
  return missed ? 2 : 1;
}

int PeakStepDetector::OnHeldStep(double since, double swing, const StepCounterConfig& config) {
  const int start = std::clamp(config.walkStartSteps, 1, kMostWalkStartSteps);
  heldSteps_ = std::min(heldSteps_ + 1, start + config.walkStartBacklog);
  // In rhythm: soon enough, and as long as the same foot's step before, give or take (the two
  // feet's steps look different in a pocket, one foot's do not).
  const bool inRhythm =
      run_ > 0 && since <= config.maxStepInterval &&
      (runGaps_[0] <= 0 || std::abs(since / runGaps_[0] - 1) <= config.rhythmTolerance);
  if (inRhythm) {
    ++run_;
    runGaps_ = {runGaps_[1], since};
  } else {
    run_ = 1;
    runGaps_ = {0, 0};
  }
  runSwings_[static_cast<std::size_t>(run_ % kMostWalkStartSteps)] = swing;
  // A vehicle's bounce keeps a rhythm of a kind too, but not a walker's swing; a swing that
  // only walking has shows a walk after fewer steps.
  const int quick = std::clamp(config.walkQuickSteps, 1, start);
  const bool walk = (run_ >= quick && RunSwing(quick) >= config.walkQuickSwing) ||
                    (run_ >= start && RunSwing(start) >= config.walkStartSwing);
  if (!walk) return 0;
  const int booked = heldSteps_;
  heldSteps_ = 0;
  run_ = 0;
  walking_ = true;
  return booked;
}

double PeakStepDetector::RunSwing(int steps) const {
  double sum = 0;
  for (int i = 0; i < steps; ++i) {
    sum += runSwings_[static_cast<std::size_t>((run_ - i) % kMostWalkStartSteps)];
  }
  return sum / steps;
}

void PeakStepDetector::StopWalk() {
  walking_ = false;
  heldSteps_ = 0;
  run_ = 0;
}

}  // namespace game
