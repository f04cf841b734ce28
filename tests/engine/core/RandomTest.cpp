/*
 * Checks that random floats stay within their bounds, can reach both ends and repeat for the same
 * seed.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace wp {
namespace {

TEST(RandomTest, RangeStaysInsideBothBounds) {
  Random random(7);
  const struct {
    float min;
    float max;
  } bounds[] = {{-10, 0}, {-6, 3}, {0, 360}, {2, 2}};
  // The range {2, 2} has no width, so each draw must be exactly 2.
  for (const auto& b : bounds) {
    for (int i = 0; i < 10000; ++i) {
      const float v = random.Range(b.min, b.max);
      ASSERT_GE(v, b.min);
      ASSERT_LE(v, b.max);
    }
  }
}

// Draws would hardly ever hit an end, so the steps are asked for directly. The upper end must be
// exact, without a rounding error from scaling the width.
TEST(RandomTest, BothEndsAreReachable) {
  const struct {
    float min;
    float max;
  } bounds[] = {{-10, 0}, {-6, 3}, {0, 360}, {0.1F, 0.7F}};
  for (const auto& b : bounds) {
    EXPECT_EQ(Random::AtStep(b.min, b.max, 0), b.min);
    EXPECT_EQ(Random::AtStep(b.min, b.max, Random::kSteps), b.max);
    EXPECT_LE(Random::AtStep(b.min, b.max, Random::kSteps - 1), b.max);
  }
}

TEST(RandomTest, ASeedRepeatsItsDraws) {
  Random a(42);
  Random b(1);
  // Seeding must replace the state left by the constructor's 1 completely.
  b.Seed(42);
  std::vector<float> first;
  std::vector<float> second;
  for (int i = 0; i < 20; ++i) {
    first.push_back(a.Range(0, 360));
    second.push_back(b.Range(0, 360));
  }
  EXPECT_EQ(first, second);
  Random c(43);
  EXPECT_NE(c.Range(0, 360), first.front());
}

}  // namespace
}  // namespace wp
