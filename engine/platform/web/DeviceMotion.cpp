#include "engine/platform/web/DeviceMotion.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Input.h"
#include "engine/core/PlausibleReading.h"
#include "engine/core/Runtime.h"

// In DeviceMotion.js, linked as a --js-library.
extern "C" {
void wp_motion_listen(int most);
int wp_motion_read(float* out);
// The readings since the last call, oldest first, as milliseconds ago, the interval and m/s² on
// each axis.
int wp_motion_take(double* out);
}

namespace {

constexpr float kStandardGravity = 9.80665F;

/// The browser's axes point the other way from the game's: face up is -1 g on z there.
wp::Vec3 InGame(double x, double y, double z) {
  return wp::Vec3{static_cast<float>(-x), static_cast<float>(-y), static_cast<float>(-z)} /
         kStandardGravity;
}

}  // namespace

namespace wp {

DeviceMotion::DeviceMotion() {
  wp_motion_listen(kMostReadings);
}

std::optional<Vec3> DeviceMotion::Reading() const {
  float ms2[3] = {0, 0, 0};
  if (wp_motion_read(ms2) == 0) return std::nullopt;
  const Vec3 reading = InGame(ms2[0], ms2[1], ms2[2]);
  return IsPlausibleReading(reading) ? std::optional<Vec3>(reading) : std::nullopt;
}

void DeviceMotion::AddReadings(double previousTime, double frameTime, Input& input) {
  const int count = wp_motion_take(taken_.data());
  const auto at = [this](int i, int field) -> double& {
    return taken_[static_cast<std::size_t>(kFields) * static_cast<std::size_t>(i) +
                  static_cast<std::size_t>(field)];
  };
  // A page busy drawing gets its readings late, in a burst, and a browser may coarsen their time
  // stamps: none is newer than the sensor's interval allows after the one before it.
  for (int i = count - 2; i >= 0; --i) at(i, 0) = std::max(at(i, 0), at(i + 1, 0) + at(i + 1, 1));
  double last = previousTime;
  for (int i = 0; i < count; ++i) {
    // Ages map onto the frame clock, kept in order and within this frame.
    const double time = std::clamp(frameTime - at(i, 0) / 1000, last, frameTime);
    last = time;
    const Vec3 reading = InGame(at(i, 2), at(i, 3), at(i, 4));
    if (IsPlausibleReading(reading)) input.AddAccelerationReading(AccelReading{time, reading});
  }
}

void DeviceMotion::Feed(Runtime& runtime, double dt) {
  if (const auto reading = Reading()) runtime.input().SetAcceleration(*reading);
  AddReadings(runtime.time(), runtime.time() + dt, runtime.input());
}

}  // namespace wp
