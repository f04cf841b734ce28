#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>

#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/UiPicker.h"

// The main scene on a 19.5:9 phone, drawn at half its 1080 × 2340 size: the logical screen
// takes the phone's height, the menu and bars keep to its top, the navigation to its bottom,
// and the world and backdrop fill what is between, with no bar above or below.
namespace wp::app {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

bool Black(SDL_Color c) {
  return c.r < 4 && c.g < 4 && c.b < 4;
}

/// A session brought to `screen`, its frame drawn on the tall picture and its frames run once
/// more on that screen (what follows the screen's shape in a frame step, the camera view's
/// stretch, has seen it).
struct Tall {
  std::unique_ptr<GameSession> session;
  sdl::OffscreenFrame frame{kWidth, kHeight, AssetsRoot()};

  explicit Tall(const std::string& screen) : session(ScreenTour::Visit(ScreenTour::Find(screen))) {
    rt().screen().FitTo(kWidth, kHeight);  // as a window of this shape would
    frame.Draw(rt());
    rt().Step(1.0 / 60);
    frame.Draw(rt());
  }
  [[nodiscard]] Runtime& rt() const { return session->runtime(); }
  [[nodiscard]] ScreenRect RectOf(const std::string& path) const {
    return *UiLayout::RectOf(*rt().scene().FindObject(path));
  }
};

TEST(TallScreen, TheMenuKeepsToTheTopAndTheNavigationToTheBottom) {
  const Tall home("home");
  EXPECT_EQ(home.rt().screen().size(), Vec2(1080, 2340));
  // Where they are on the 1080 × 1920 screen, from their own edge.
  EXPECT_FLOAT_EQ(home.RectOf("UI/Menu").min().y, 30);
  EXPECT_FLOAT_EQ(home.RectOf("UI/Bars").min().y, 196);
  EXPECT_FLOAT_EQ(home.RectOf("UI/Nav").max().y, 2340 - 10);
  // A tap lands on what is drawn there.
  const ScreenRect ar = home.RectOf("UI/Nav/ARButton");
  const Button* pressed = UiPicker::ButtonAt(home.rt(), ar.center).TryGetT();
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->gameObject().Path(), "UI/Nav/ARButton");
}

TEST(TallScreen, EveryScreenIsDrawnToItsTopAndBottomRows) {
  for (const std::string screen : {"splash", "home", "steps", "ar", "explore", "info"}) {
    const Tall tall(screen);
    for (const int y : {0, kHeight - 1}) {
      for (const int x : {4, kWidth / 2, kWidth - 5}) {
        EXPECT_FALSE(Black(tall.frame.PixelAt(x, y))) << screen << " at " << x << "," << y;
      }
    }
  }
}

// The camera view sees wider than the backdrop: what reaches the taller screen's edges would
// show past the backdrop's own, so it goes while the view is on.
TEST(TallScreen, TheBackdropsReachesHideWhileTheCameraViewIsOn) {
  for (const auto& [screen, shown] : {std::pair{"home", true}, std::pair{"ar", false}}) {
    const Tall tall(screen);
    for (const char* reach : {"Stage/Backdrop/SkyAbove", "Stage/Backdrop/SnowBelow"}) {
      EXPECT_EQ(tall.rt().scene().FindObject(reach)->activeSelf(), shown)
          << screen << ": " << reach;
    }
  }
}

}  // namespace
}  // namespace wp::app
