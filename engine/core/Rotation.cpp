#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>

namespace wp {

Quat QuatFromEuler(Vec3 degrees) {
  const Vec3 r = degrees * kDegToRad;
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Quat Nlerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  // q and −q are the same rotation; flip b so the blend takes the shorter arc.
  if (glm::dot(a, b) < 0.0F) b = -b;
  const Quat mixed(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                   a.z + (b.z - a.z) * t);
  const float len = std::sqrt(glm::dot(mixed, mixed));
  return len > 0.0F ? Quat(mixed.w / len, mixed.x / len, mixed.y / len, mixed.z / len) : a;
}

}  // namespace wp
