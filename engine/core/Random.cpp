#include "engine/core/Random.h"

namespace wp {

float Random::Range(float min, float max) {
  std::uniform_int_distribution<std::uint32_t> steps(0, kSteps);
  return AtStep(min, max, steps(engine_));
}

float Random::AtStep(float min, float max, std::uint32_t k) {
  if (k >= kSteps) return max;  // min + (max − min) can round away from max
  const double fraction = static_cast<double>(k) / static_cast<double>(kSteps);
  return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

}  // namespace wp
