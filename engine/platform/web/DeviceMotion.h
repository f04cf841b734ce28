#pragma once

#include <array>
#include <optional>

#include "engine/core/Forward.h"
#include "engine/core/Math.h"

namespace wp {

/// The phone's accelerometer as the browser reports it (DeviceMotionEvent). iOS asks the player
/// for it, which a page may only do from a tap, so the first tap asks.
class DeviceMotion {
 public:
  /// The most readings kept between two frames: at a phone's 60 to 100 a second, a few seconds.
  static constexpr int kMostReadings = 256;

  /// Starts listening; one listener for the page's life.
  DeviceMotion();

  /// The newest reading in g, gravity included, with the axes of the game's input (a phone lying
  /// face up reads about (0, 0, -1)); none until the browser has sent one.
  [[nodiscard]] std::optional<Vec3> Reading() const;

  /// Hands `input` every reading the browser sent since the last call, oldest first, each at its
  /// own time on the frame clock: the frame about to run is at `frameTime` (now) and the one
  /// before it ran at `previousTime`. The walking detector counts from all of them, so its count
  /// does not hang on how evenly the page draws. Allocates nothing.
  void AddReadings(double previousTime, double frameTime, Input& input);
  /// Before a frame step of `dt` seconds: the newest reading and every one since the last frame
  /// into `runtime`'s input.
  void Feed(Runtime& runtime, double dt);

 private:
  static constexpr int kFields = 5;  // milliseconds ago, interval in ms, x, y, z in m/s²
  std::array<double, kFields * kMostReadings> taken_{};
};

}  // namespace wp
