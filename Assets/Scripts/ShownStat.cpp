/*
 * Adds a thousandth before clamping and rounding down, so 0.9995 reads 1; not-a-number reads 0.
 */
#include "Assets/Scripts/ShownStat.h"

#include <algorithm>
#include <cmath>

namespace game {

int ShownStat(float stat) {
  constexpr float kTolerance = 1e-3F;
  if (std::isnan(stat)) return 0;
  const float clamped = std::clamp(stat + kTolerance, 0.0F, 100.0F);
  return static_cast<int>(std::floor(clamped));
}

}  // namespace game
