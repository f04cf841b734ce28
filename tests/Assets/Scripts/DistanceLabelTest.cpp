/*
 * Checks how a distance in metres becomes a short label, including the rounding at the switch to
 * kilometres and input that is not a usable distance.
 */
#include "Assets/Scripts/DistanceLabel.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(DistanceLabel, MetresBelowAKilometreThenKilometresToOneDecimal) {
  const struct {
    float metres;
    const char* text;
  } cases[] = {
      {0, "0 m"},
      {0.4F, "0 m"},
      {640, "640 m"},
      {640.6F, "641 m"},
      {999.4F, "999 m"},
      {999.6F, "1.0 km"},  // rounds to a kilometre: never "1000 m"
      {1000, "1.0 km"},
      {1049, "1.0 km"},
      {1050, "1.1 km"},
      {9260.25F, "9.3 km"},
      {123456, "123.5 km"},
      {-5, "0 m"},
      {std::numeric_limits<float>::quiet_NaN(), "0 m"},
      {std::numeric_limits<float>::infinity(), "0 m"},
  };
  // Tenths round half up: 1049 stays at 1.0 km, 1050 becomes 1.1 km.
  for (const auto& c : cases) EXPECT_EQ(DistanceLabel::Format(c.metres), c.text) << c.metres;
}

}  // namespace
}  // namespace game
