#pragma once

#include "engine/core/Math.h"

namespace wp {

/// The accelerometer of a phone held flat in the hand, screen up, by someone walking two steps a
/// second: what holding W gives on a desktop without a sensor. Readings in g, gravity included,
/// starting from the resting reading (0, 0, -1):
///
///   x = 0.08 sin(2π · 1 Hz · t)               the body sways sideways once a stride
///   y = 0.12 sin(2π · 2 Hz · t)               it surges forward and back once a step
///   z = -1 - 0.15 sin(2π · 2 Hz · t) - heel   it bobs up and down once a step
///
/// and at each heel strike (t = 0.25 s, 0.75 s, ...) the reading jumps by kHeelStrike g along z
/// and decays back linearly over kHeelDecaySeconds. Each step makes one peak of the reading's
/// magnitude, which the walking detector counts; the jump is sharp and the decay gentle, so the
/// frame-to-frame rule with a 1 g threshold sees one change above it per step too. Ten seconds
/// count 20 steps with either at 30, 60 or 144 frames a second (the walking detector's last one
/// a moment after the ten seconds).
class WalkingMotion {
 public:
  static constexpr float kStepsPerSecond = 2;
  static constexpr float kHeelStrike = 1.4F;
  static constexpr float kHeelDecaySeconds = 0.15F;

  /// The reading `t` seconds after the walk began.
  [[nodiscard]] static Vec3 ReadingAt(double t);
};

}  // namespace wp
