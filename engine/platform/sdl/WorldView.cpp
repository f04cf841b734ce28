/*
 * Moves world points into the camera's space by undoing its position and rotation, then divides by
 * depth for perspective.
 */
#include "engine/platform/sdl/WorldView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"

namespace wp::sdl {

WorldView::WorldView(const Camera& camera, Vec2 screenSize)
    : position_(camera.gameObject().position()),
      toCamera_(glm::inverse(camera.gameObject().rotation())),
      tanHalfFov_(camera.TanHalfHeight(screenSize)),
      aspect_(screenSize.x / screenSize.y),
      near_(camera.nearClip),
      screen_(screenSize) {}

float WorldView::Depth(Vec3 world) const {
  return -(toCamera_ * (world - position_)).z;
}

Vec3 WorldView::Project(Vec3 world) const {
  const Vec3 local = toCamera_ * (world - position_);
  // Must not be 0, which would divide by zero; behind the camera it is negative and the point
  // comes out mirrored.
  const float depth = -local.z;
  const float nx = local.x / (depth * tanHalfFov_ * aspect_);
  const float ny = local.y / (depth * tanHalfFov_);
  return {(nx + 1) * 0.5F * screen_.x, (1 - ny) * 0.5F * screen_.y, depth};
}

}  // namespace wp::sdl
