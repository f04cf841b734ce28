/*
 * Checks how the logical screen, 1080 wide, takes its height from the shape of the output, and
 * when fitting it to a new output reports a change.
 */
#include "engine/core/LogicalScreen.h"

#include <gtest/gtest.h>

namespace wp {
namespace {

TEST(LogicalScreenTest, TakesTheOutputsShapeFrom16By9To21By9) {
  struct Case {
    int width;
    int height;
    float logical;
  };
  for (const Case& c : {Case{1080, 1920, 1920}, Case{540, 960, 1920}, Case{1080, 2340, 2340},
                        Case{390, 844, 2337}, Case{360, 800, 2400}, Case{1080, 2520, 2520},
                        // A squarer output (a window held wide) keeps 16:9, a taller one 21:9.
                        Case{800, 600, 1920}, Case{300, 900, 2520},
                        // A window not yet sized.
                        Case{0, 0, 1920}}) {
    // The height is 1080 * height / width, held within 1920 to 2520: 390x844 gives 2337, 800x600
    // would give 1440 and is raised to 1920, 300x900 would give 3240 and is cut to 2520.
    EXPECT_EQ(LogicalScreen::HeightFor(c.width, c.height), c.logical) << c.width << "x" << c.height;
  }
}

TEST(LogicalScreenTest, FitToTellsWhenTheHeightChanged) {
  LogicalScreen screen;
  EXPECT_EQ(screen.size(), Vec2(1080, 1920));
  EXPECT_FALSE(screen.FitTo(540, 960));
  EXPECT_TRUE(screen.FitTo(1080, 2340));
  EXPECT_EQ(screen.size(), Vec2(1080, 2340));
  // Twice as small but of the same shape, so the height stays 2340.
  EXPECT_FALSE(screen.FitTo(540, 1170));
}

}  // namespace
}  // namespace wp
