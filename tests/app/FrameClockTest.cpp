#include "app/FrameClock.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameClock, AStallCountsAThirdOfASecondAtMost) {
  double now = 10;
  wp::app::FrameClock clock([&now] { return now; });
  now += 0.016;
  EXPECT_NEAR(clock.Tick(), 0.016, 1e-9);
  now += 5;  // the window was dragged, or the machine slept
  EXPECT_DOUBLE_EQ(clock.Tick(), wp::app::FrameClock::kMaxFrameSeconds);
  now += 2;
  clock.Restart();  // after a pause the time in the background is not a frame at all
  now += 0.02;
  EXPECT_NEAR(clock.Tick(), 0.02, 1e-9);
}

}  // namespace
