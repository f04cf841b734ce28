#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace wp {

/// How the phone is turned in the room, as the browser reports it (DeviceOrientationEvent).
class DeviceOrientation {
 public:
  /// Starts listening; one listener for the page's life.
  DeviceOrientation();

  /// The newest turn from the room's axes to the phone's (Runtime::SetDeviceTurn); none until
  /// the browser has sent one, as on a computer without the sensor.
  [[nodiscard]] std::optional<Quat> Turn() const;
};

}  // namespace wp
