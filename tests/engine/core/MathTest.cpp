#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

TEST(MathTest, ApproachFractionIsRateTimesFrameTimeClampedToOne) {
  EXPECT_FLOAT_EQ(ApproachFraction(3, 1.0F / 60.0F), 0.05F);
  EXPECT_EQ(ApproachFraction(3, 0.5F), 1.0F);
  EXPECT_EQ(ApproachFraction(0, 0.5F), 0.0F);
  EXPECT_EQ(ApproachFraction(-2, 0.5F), 0.0F);
}

TEST(MathTest, LerpUnclampedLandsExactlyOnTheTargetAtOne) {
  // 1 + (−1.07 − 1) rounds to one step beside −1.07 in single precision.
  const Vec3 from{1, 2, 3};
  const Vec3 to{-1.07F, -11.10001F, -3.099997F};
  EXPECT_EQ(LerpUnclamped(from, to, 1), to);
  EXPECT_EQ(LerpUnclamped(from, to, 0), from);
  const Color c = LerpUnclamped(Color(0, 0, 0, 0), Color(1.05F, 0.39F, 0, 0.3F), 0.5F);
  EXPECT_FLOAT_EQ(c.r, 0.525F);
  EXPECT_FLOAT_EQ(c.a, 0.15F);
  // Past 1 it goes on beyond the target.
  EXPECT_FLOAT_EQ(LerpUnclamped(2.0F, 4.0F, 1.5F), 5.0F);
}

}  // namespace
}  // namespace wp
