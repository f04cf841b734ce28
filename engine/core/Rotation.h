#pragma once

#include "engine/core/Math.h"

namespace wp {

/// π/180 in single precision (0.017453292).
inline constexpr float kDegToRad = 0.017453292F;

/// The game's one Euler convention: angles in degrees about x, y and z, turned into radians
/// by kDegToRad and applied z first, then x, then y (the rotation is Ry · Rx · Rz).
[[nodiscard]] Quat QuatFromEuler(Vec3 degrees);

/// Normalised linear interpolation from a towards b, the shorter way round, t clamped to 0..1.
[[nodiscard]] Quat Nlerp(Quat a, Quat b, float t);

}  // namespace wp
