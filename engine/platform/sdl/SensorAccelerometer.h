#pragma once

#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/core/Math.h"

namespace wp::sdl {

/// The device's own accelerometer through SDL's sensor API; phones have one, desktops do not.
class SensorAccelerometer {
 public:
  /// The first accelerometer SDL knows of; none when the device has none.
  static std::unique_ptr<SensorAccelerometer> Open();
  SensorAccelerometer(const SensorAccelerometer&) = delete;
  SensorAccelerometer& operator=(const SensorAccelerometer&) = delete;
  ~SensorAccelerometer();

  /// The latest reading in g, gravity included; none when the sensor gave none.
  [[nodiscard]] std::optional<Vec3> Read() const;

 private:
  explicit SensorAccelerometer(SDL_Sensor* sensor) : sensor_(sensor) {}
  SDL_Sensor* sensor_;
};

}  // namespace wp::sdl
