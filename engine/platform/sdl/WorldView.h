#pragma once

#include "engine/core/Math.h"
#include "engine/widgets/Camera.h"

namespace wp::sdl {

/// The scene camera's projection onto the logical screen, as the tap picker projects: a
/// perspective camera at its object looking down its local -z with +y up.
class WorldView {
 public:
  WorldView(const Camera& camera, Vec2 screenSize);

  /// Screen x and y in logical pixels (y down), and the depth in front of the camera.
  [[nodiscard]] Vec3 Project(Vec3 world) const;
  /// How far in front of the camera a world point lies.
  [[nodiscard]] float Depth(Vec3 world) const;
  [[nodiscard]] float nearClip() const { return near_; }

 private:
  Vec3 position_;
  Quat toCamera_;
  float tanHalfFov_;
  float aspect_;
  float near_;
  Vec2 screen_;
};

}  // namespace wp::sdl
