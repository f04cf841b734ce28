#pragma once

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace wp {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;  ///< glm keeps w first in memory; texts print [x, y, z, w]
/// Red, green, blue, alpha as floats, nominally 0..1 (nothing clamps them).
using Color = glm::vec4;

/// The fraction of the remaining way that one frame covers: rate × frame time, clamped to 0..1.
[[nodiscard]] inline float ApproachFraction(float rate, float frameTime) {
  return std::clamp(rate * frameTime, 0.0F, 1.0F);
}

/// value + (target − value) × t, per component, with no clamp of t. At t = 1 that is the
/// target itself, returned as it is: the float sum can miss it by a rounding step, and an
/// approach step with rate × frame time of 1 or more must land exactly.
template <class T>
[[nodiscard]] T LerpUnclamped(const T& value, const T& target, float t) {
  if (t == 1.0F) return target;
  return value + (target - value) * t;
}

}  // namespace wp
