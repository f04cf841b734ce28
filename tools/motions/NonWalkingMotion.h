#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/platform/headless/TraceAccelerometer.h"

namespace wp {

/// What a phone's accelerometer reads while its owner is not walking, for the pedometer's tests
/// and the step table: everyday motions that a step detector must not count. Each is a synthetic
/// signal built from its physics (below), 100 readings a second in g, gravity included, resting
/// at (0, 0, -1) as WalkingMotion does, the same on every run. The phone's orientation turns
/// gravity between its axes; every reading carries sensor noise of 0.005 g on each axis.
///
/// - kPickedUp (30 s): lying on a table, picked up (lifted 0.35 m over 0.8 s, up to 0.35 g,
///   tilted 50 degrees towards the face), read for 9 s, put down with a 0.4 g tap; once more
///   for 3 s, faster.
/// - kKnocked (40 s): lying on a table that is knocked on: bursts of 3 to 8 knocks, 2 to 5 a
///   second, each a 0.4 to 1.5 g jolt ringing at 30 Hz and gone in 50 ms; then the phone is
///   pushed 2 cm across the table and dropped on it from 3 cm.
/// - kShaken (12 s): held in the hand, then shaken hard for 2 s: 2.2 g at 4.5 Hz along a line
///   35 degrees off the vertical, with a third harmonic from the jerk at each turn.
/// - kBus (600 s): held in the lap of a seated bus passenger: stops every 35 to 70 s, pulling
///   away at 0.12 g and braking at 0.15 g; turns of 0.15 g; the air suspension's bounce (a
///   damped resonance at 1.1 Hz, damping ratio 0.25, shaken by the road: 0.035 g rms), road
///   roughness (0.03 g), the engine (25 Hz driving, 12 Hz idling); potholes of 0.15 to 0.5 g every
///   3 to 15 s that ring down at 1.3 Hz, and speed bumps hit by both axles 0.9 s apart.
/// - kCar (600 s): in the trouser pocket of a car passenger on a country road: the suspension's
///   bounce (1.3 Hz, damping ratio 0.3, 0.05 g rms), wheel hop at 10 to 13 Hz, road roughness,
///   bumps every 4 to 12 s, curves of 0.25 g, speed bumps 0.65 s apart, 20 s of cobbles at 18 Hz
///   (0.12 g).
/// - kLegJiggle (300 s): in the front trouser pocket of someone seated who jiggles a leg: bouts
///   of 10 to 40 s at 3.5 to 6 bounces a second, 0.25 to 0.6 g, the rate drifting by 8 % within
///   a bout, with rests of 5 to 20 s between them.
/// - kReading (600 s): held in the hand, tilted 35 degrees, while reading for ten minutes:
///   tremor at 8 to 12 Hz (0.008 g), sway at 0.2 to 0.6 Hz, breathing, a thumb's scroll or tap
///   (0.12 g for 30 ms) every 1.5 to 5 s, a change of grip every 40 to 90 s, and once a turn to
///   landscape.
class NonWalkingMotion {
 public:
  enum class Kind { kPickedUp, kKnocked, kShaken, kBus, kCar, kLegJiggle, kReading };

  struct Case {
    Kind kind;
    std::string_view name;  ///< file name stem of its trace
    std::string_view what;  ///< a player's words for it
  };

  static constexpr double kReadingsPerSecond = 100;
  static constexpr std::array<Case, 7> kCases{{
      {Kind::kPickedUp, "picked-up", "picked up and put down"},
      {Kind::kKnocked, "knocked", "knocked on a table"},
      {Kind::kShaken, "shaken", "shaken hard in the hand for two seconds"},
      {Kind::kBus, "bus", "carried on a bus"},
      {Kind::kCar, "car", "carried in a car"},
      {Kind::kLegJiggle, "leg-jiggle", "in the pocket of someone seated who jiggles a leg"},
      {Kind::kReading, "reading", "read in the hand for ten minutes"},
  }};

  /// Every reading of that motion, from t = 0.
  [[nodiscard]] static std::vector<TraceAccelerometer::Reading> Readings(Kind kind);
};

}  // namespace wp
