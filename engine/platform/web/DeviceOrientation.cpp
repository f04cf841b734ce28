#include "engine/platform/web/DeviceOrientation.h"

#include <glm/gtc/quaternion.hpp>

// In DeviceOrientation.js, linked as a --js-library.
extern "C" {
void wp_orientation_listen();
int wp_orientation_read(float* degrees);
}

namespace wp {

DeviceOrientation::DeviceOrientation() {
  wp_orientation_listen();
}

std::optional<Quat> DeviceOrientation::Turn() const {
  float degrees[3] = {0, 0, 0};
  if (wp_orientation_read(degrees) == 0) return std::nullopt;
  // The specification's order: alpha about z, then beta about the turned x, then gamma about
  // the turned y.
  const auto about = [](float angle, Vec3 axis) {
    return glm::angleAxis(glm::radians(angle), axis);
  };
  return about(degrees[0], {0, 0, 1}) * about(degrees[1], {1, 0, 0}) * about(degrees[2], {0, 1, 0});
}

}  // namespace wp
