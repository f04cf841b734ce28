#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace wp {

/// The largest acceleration a phone's reading can hold, in g on any axis: a phone dropped onto
/// stone peaks near it. A larger one, or one that is not finite, is no reading.
inline constexpr float kMaxReadingG = 100;

/// Whether an accelerometer reading (g on each axis) can be a real one. One that cannot is
/// dropped where readings enter the game (trace, script, sensor, device motion): an infinity
/// or a NaN would stay in a detector's filters for good, and it would count nothing after.
[[nodiscard]] inline bool IsPlausibleReading(Vec3 a) {
  const auto fits = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxReadingG; };
  return fits(a.x) && fits(a.y) && fits(a.z);
}

}  // namespace wp
