#include "engine/core/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace wp {
namespace {

void ExpectQuat(Quat actual, Quat expected, float tolerance = 1e-6F) {
  EXPECT_NEAR(actual.w, expected.w, tolerance);
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
  Vec3 degrees;
  Quat expected;  // w, x, y, z, worked out by hand from the half angles
};

TEST(RotationTest, QuatFromEulerTurnsAboutZThenXThenY) {
  // With c, s the cosines and sines of the half angles, Ry · Rx · Rz is
  //   w = cy cx cz + sy sx sz    x = cy sx cz + sy cx sz
  //   y = sy cx cz − cy sx sz    z = cy cx sz − sy sx cz
  // (30, 45, 60): cx = cos 15°, cy = cos 22.5°, cz = cos 30°.
  const float h = std::sqrt(0.5F);
  const EulerCase cases[] = {
      {{0, 0, 0}, Quat(1, 0, 0, 0)},
      {{90, 0, 0}, Quat(h, h, 0, 0)},
      {{0, 90, 0}, Quat(h, 0, h, 0)},
      {{0, 0, 90}, Quat(h, 0, 0, h)},
      {{30, 45, 60}, Quat(0.8223632F, 0.3919038F, 0.2005621F, 0.3604234F)},
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
    ExpectQuat(QuatFromEuler(c.degrees), c.expected);
  }
}

TEST(RotationTest, QuatFromEulerAppliesXBeforeY) {
  // Forward (0, 0, 1): x by 90 takes it down to (0, −1, 0), which y by 90 leaves alone.
  const Vec3 turned = QuatFromEuler({90, 90, 0}) * Vec3(0, 0, 1);
  EXPECT_NEAR(glm::length(turned - Vec3(0, -1, 0)), 0.0F, 1e-6F);
}

TEST(RotationTest, NlerpGoesTheShorterWayRound) {
  const Quat a(1, 0, 0, 0);
  const Quat quarter = QuatFromEuler({0, 0, 90});
  // −quarter is the same turn written on the far side of the sphere.
  const Quat halfway = Nlerp(a, -quarter, 0.5F);
  const Quat eighth = QuatFromEuler({0, 0, 45});
  EXPECT_NEAR(std::abs(glm::dot(halfway, eighth)), 1.0F, 1e-6F);
  EXPECT_NEAR(glm::length(halfway), 1.0F, 1e-6F);
}

TEST(RotationTest, NlerpClampsT) {
  const Quat a = QuatFromEuler({10, 0, 0});
  const Quat b = QuatFromEuler({0, 80, 0});
  ExpectQuat(Nlerp(a, b, -1), a);
  ExpectQuat(Nlerp(a, b, 0), a);
  ExpectQuat(Nlerp(a, b, 1), b);
  ExpectQuat(Nlerp(a, b, 2.5F), b);
}

}  // namespace
}  // namespace wp
