#include "engine/platform/headless/WalkingMotion.h"

#include <cmath>

namespace wp {

Vec3 WalkingMotion::ReadingAt(double t) {
  constexpr double kTwoPi = 6.283185307179586;
  const double stepPeriod = 1.0 / kStepsPerSecond;
  // Heel strikes fall half a period in, so the walk starts from the resting reading.
  const double sinceStrike = std::fmod(t + stepPeriod / 2, stepPeriod);
  const double heel = t < stepPeriod / 2 || sinceStrike >= kHeelDecaySeconds
                          ? 0.0
                          : kHeelStrike * (1.0 - sinceStrike / kHeelDecaySeconds);
  const double stride = std::sin(kTwoPi * kStepsPerSecond / 2 * t);
  const double step = std::sin(kTwoPi * kStepsPerSecond * t);
  return {static_cast<float>(0.08 * stride), static_cast<float>(0.12 * step),
          static_cast<float>(-1.0 - 0.15 * step - heel)};
}

}  // namespace wp
