#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace wp {

/// The phone's accelerometer as the browser reports it (DeviceMotionEvent). iOS asks the player
/// for it, which a page may only do from a tap, so the first tap asks.
class DeviceMotion {
 public:
  /// Starts listening; one listener for the page's life.
  DeviceMotion();

  /// The newest reading in g, gravity included, with the axes of the game's input (a phone lying
  /// face up reads about (0, 0, -1)); none until the browser has sent one.
  [[nodiscard]] std::optional<Vec3> Reading() const;
};

}  // namespace wp
