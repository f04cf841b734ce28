#pragma once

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
};

}  // namespace game
