// The main scene's screens come to rest: once their glides and fades have converged within a
// pixel, the frames after look the same and nothing is drawn.
#include <gtest/gtest.h>

#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/GameLogic.h"
#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"

namespace wp::app {
namespace {

/// A screen of the main scene, stepped at 60 frames a second and drawn as the window does:
/// painted only when it looks different.
class StillScreenTest : public ::testing::Test {
 protected:
  void Visit(const std::string& screen) {
    session_ = ScreenTour::Visit(ScreenTour::Find(screen));
    // The stats drain every so often, which is a change on the screen: not now.
    rt().FindComponent<game::GameLogic>()->statReduceTime = 1e9F;
  }
  Runtime& rt() { return session_->runtime(); }
  /// How many of the next `frames` frames were painted.
  int PaintedOf(int frames) {
    int painted = 0;
    for (int i = 0; i < frames; ++i) {
      rt().Step(1.0 / 60.0);
      if (frame_.drawer().Prepare(rt())) {
        frame_.drawer().Paint();
        ++painted;
      }
    }
    return painted;
  }

  std::unique_ptr<GameSession> session_;
  sdl::OffscreenFrame frame_{270, 480, AssetsRoot()};
};

TEST_F(StillScreenTest, AtRestTheHomeScreenIsNotDrawnAgain) {
  Visit("home");
  EXPECT_EQ(PaintedOf(1), 1);
  EXPECT_EQ(PaintedOf(180), 0);
}

TEST_F(StillScreenTest, AGlideToAnotherScreenIsDrawnUntilItComesToRest) {
  Visit("home");
  (void)PaintedOf(1);
  const Ref<game::Button_Functions> buttons = rt().FindComponent<game::Button_Functions>();
  buttons->StepState();
  const int moving = PaintedOf(60);
  EXPECT_GT(moving, 45);  // the glide and the fades, frame after frame
  // Eased in, the glide is within a pixel of its end in about two seconds.
  (void)PaintedOf(180);
  EXPECT_EQ(PaintedOf(120), 0);
}

TEST_F(StillScreenTest, ARiseAndAChangeOfMoodAreDrawnWhileTheyMoveThenTheScreenStills) {
  Visit("home");
  const Ref<game::GameLogic> hub = rt().FindComponent<game::GameLogic>();
  hub->orange = 50;
  (void)PaintedOf(60);
  ASSERT_EQ(PaintedOf(30), 0);

  // A point from steps: "+1" floats from the orange bar for a second, drawn whenever it has
  // moved by half a pixel of this small picture and every frame of its fade.
  hub->orange += 1;
  EXPECT_GE(PaintedOf(60), 30);
  (void)PaintedOf(2);
  EXPECT_EQ(PaintedOf(60), 0);

  hub->blue = hub->green = 10;  // a sad face, cross-faded in half a second
  EXPECT_GE(PaintedOf(30), 29);
  (void)PaintedOf(2);
  EXPECT_EQ(PaintedOf(60), 0);
}

}  // namespace
}  // namespace wp::app
