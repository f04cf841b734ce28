#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/PeakStepDetector.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SettingsObject.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// The pedometer: once a frame it detects steps and books them into the hub, with the settings'
/// detector: "change" compares the accelerometer with the previous frame's reading and books a
/// step when they differ by more than the threshold; "peak" counts walking steps from every
/// reading since the previous frame. It keeps the distance walked, hands the day's count to
/// the daily step store, has it test for midnight about once a minute, and shows both on labels.
class StepCounter final : public wp::Component, public wp::ClassWide<StepCounter> {
  WP_REFLECTED_CLASS()
 public:
  wp::Ref<wp::TextLabel> StepsText;     ///< shows the hub's Steps
  wp::Ref<wp::TextLabel> DistanceText;  ///< shows the hub's distanceWalked
  wp::Ref<GameLogic> gameLogic;         ///< the hub

  /// The walking detector hears a walk's rhythm: from the third step in rhythm, seconds before
  /// the first steps are booked, until the walk ends. What shows the pet walking reads it.
  bool walking = false;

  // "Configuration"
  wp::SettingsRef<StepCounterConfig> config;  ///< step length and threshold

  void Start() override;
  void Update() override;

  /// Sets the step length when the value is positive; anything else is refused with a warning.
  void CalibrateStepLength(float newStepLength);
  [[nodiscard]] int GetStepCount() const;
  [[nodiscard]] float GetDistanceWalked() const;
  /// A new day: the hub's Steps and distanceWalked back to 0, nothing else.
  void ResetStepData();
  /// The same day: the hub's Steps restored and the distance recomputed from it.
  void LoadStepData(int loadedStepCount);

 private:
  void DetectSteps();
  void DetectChange();
  void DetectPeaks();
  void BookStep();
  void CalculateDistance() const;
  void CheckForMidnight();

  // "Runtime Variables" (never part of the scene data)
  wp::Vec3 acceleration{0, 0, 0};      ///< this frame's reading, in g
  wp::Vec3 prevAcceleration{0, 0, 0};  ///< the previous frame's reading, in g
  PeakStepDetector peaks;
  float sinceDateCheck = 0;  ///< game seconds since the last midnight test
  bool warnedDetector = false;
};

}  // namespace game
