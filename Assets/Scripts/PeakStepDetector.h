#pragma once

#include <array>

#include "Assets/Scripts/StepCounterConfig.h"

namespace game {

/// The walking step detector: one step per footfall, from the acceleration's magnitude, so the
/// phone's orientation does not matter. Each reading goes through a slow filter that follows
/// gravity and a two-stage smoothing of what is left. The smoothed signal swings between peaks
/// and troughs; a peak is confirmed once the signal has fallen from it by the swing threshold (a
/// share of the recent swings, never less than a least swing), and a trough once it has risen
/// again by as much. The largest peak within the shortest step time of another is the step; a
/// second peak as large as the first, that soon, is a twin: shaking or a jiggling leg, which
/// walking never makes step after step. Steps are held back until a run of them has the rhythm
/// (each as long as the same foot's before it) and the swing of walking, which a jolt, a phone
/// turned over or a vehicle's bounce do not have; then the run and the steps just before it are
/// booked, and every step of the walk after it, a gap of two step periods counting the weak step
/// it hides. A run that swings as only a walker does is a walk sooner, with fewer steps. A long
/// pause ends the walk. Constant work per reading and no allocation.
class PeakStepDetector {
 public:
  /// The most steps a walk's start can be asked for (`walkStartSteps`).
  static constexpr int kMostWalkStartSteps = 16;
  /// Steps in rhythm that begin a walk's rhythm (`InRhythm`).
  static constexpr int kRhythmSteps = 3;

  /// Takes one reading: `time` in seconds, `magnitude` its length in g. Returns the steps to
  /// book now: usually 0 or 1, the held-back steps when a walk is recognised.
  int Add(double time, float magnitude, const StepCounterConfig& config);
  /// A walk's rhythm has begun: three steps in a row in rhythm, or a walk under way; false
  /// again once it ends. Sooner than the first booking, for what shows the walking at once.
  [[nodiscard]] bool InRhythm() const { return walking_ || run_ >= kRhythmSteps; }

 private:
  /// A confirmed peak at `time` of `swing` g above the trough before it.
  void OnPeak(double time, double swing, const StepCounterConfig& config);
  /// A step at `time`: the steps to book.
  int OnStep(double time, double swing, const StepCounterConfig& config);
  /// A step held back while no walk is recognised: the steps to book.
  int OnHeldStep(double since, double swing, const StepCounterConfig& config);
  /// Not walking: nothing held, no run.
  void StopWalk();
  /// Seconds after a step before the next one can come.
  [[nodiscard]] double Soonest(const StepCounterConfig& config) const;

  bool started_ = false;
  double lastTime_ = 0;
  double gravity_ = 1;  // g, the slow mean of the magnitude
  double smooth1_ = 0;  // g above gravity, first smoothing stage
  double smooth2_ = 0;  // g above gravity, second stage: the signal the peaks are found in
  bool seekingPeak_ = true;
  double extreme_ = 0;      // highest (seeking a peak) or lowest value since the last turn
  double extremeTime_ = 0;  // its time
  double trough_ = 0;       // the last confirmed trough
  double swing_ = 0;        // recent peak-to-trough swing of a step, g

  // The peak that will be the next step unless a larger one comes soon after it.
  bool pending_ = false;
  double pendingTime_ = 0;
  double pendingSwing_ = 0;
  bool pendingTwin_ = false;  // a peak as large came too soon after it

  double stepInterval_ = 0.5;  // recent step period, seconds
  double lastStep_ = -1e9;     // time of the last step
  int twins_ = 0;              // steps in a row that had a twin
  bool walking_ = false;
  int heldSteps_ = 0;                // steps held back since the phone last rested
  int run_ = 0;                      // of them, the last ones in rhythm
  std::array<double, 2> runGaps_{};  // the run's last two step times, older first; 0 for none
  std::array<double, kMostWalkStartSteps> runSwings_{};  // swings of the run, round robin
  /// The mean swing of the run's last `steps` steps.
  [[nodiscard]] double RunSwing(int steps) const;
};

}  // namespace game
