// The main scene's screens come to rest: once their glides and fades have converged within a
// pixel, the frames after look the same and nothing is drawn but the living mascot, in part.
#include <gtest/gtest.h>

#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/MascotLife.h"
#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/platform/sdl/WorldView.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/UiLayout.h"

namespace wp::app {
namespace {

/// A screen of the main scene, stepped at 60 frames a second and drawn as the window does:
/// painted only when it looks different.
class StillScreenTest : public ::testing::Test {
 protected:
  /// `alive`: the mascot breathes and blinks, as in the game; else it is held still.
  void Visit(const std::string& screen, bool alive = false) {
    session_ = ScreenTour::Visit(ScreenTour::Find(screen));
    // The stats drain every so often, which is a change on the screen: not now.
    rt().FindComponent<game::GameLogic>()->statReduceTime = 1e9F;
    if (!alive) rt().FindComponent<game::MascotLife>()->rate = 0;
  }
  Runtime& rt() { return session_->runtime(); }
  Ref<game::GameLogic> hub() { return rt().FindComponent<game::GameLogic>(); }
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

  /// The output pixels the mascot may reach at rest on its screen: its drawing, with room
  /// above for a hop and a heart.
  SDL_Rect MascotBox() {
    const GameObject& mascot = *rt().scene().FindObject("Stage/Mascot");
    const Vec2 size =
        rt().scene().FindObject("Stage/Mascot/Body")->GetComponent<SpriteRenderer>()->size;
    const sdl::WorldView view(*rt().scene().FindObject("MainCamera")->GetComponent<Camera>(),
                              rt().screen().size());
    const auto at = [&](float x, float y) {
      return Vec2(view.Project(mascot.LocalToWorld() * glm::vec4(x * size.x, y * size.y, 0, 1)));
    };
    const Vec2 lo = glm::min(at(-0.6F, 1.2F), at(0.6F, -0.55F));
    const Vec2 hi = glm::max(at(-0.6F, 1.2F), at(0.6F, -0.55F));
    const float scale = 270.0F / LogicalScreen::kWidth;
    return SDL_Rect{static_cast<int>(lo.x * scale), static_cast<int>(lo.y * scale),
                    static_cast<int>((hi.x - lo.x) * scale),
                    static_cast<int>((hi.y - lo.y) * scale)};
  }

  /// The pixels of the frame on the screen that differ from the same frame painted whole.
  int DifferFromWhole() {
    sdl::OffscreenFrame whole{270, 480, AssetsRoot()};
    whole.Draw(rt());
    int differ = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 270; ++x) {
        const SDL_Color a = frame_.PixelAt(x, y);
        const SDL_Color b = whole.PixelAt(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6) ++differ;
      }
    }
    return differ;
  }

  std::unique_ptr<GameSession> session_;
  sdl::OffscreenFrame frame_{270, 480, AssetsRoot()};
};

TEST_F(StillScreenTest, AtRestTheHomeScreenIsNotDrawnAgain) {
  Visit("home");
  EXPECT_EQ(PaintedOf(1), 1);
  EXPECT_EQ(PaintedOf(180), 0);
}

TEST_F(StillScreenTest, AtRestTheHomeScreenRepaintsTheMascotAloneAtItsRate) {
  Visit("home", true);
  // A breath and a blink: the picture of each height is made, a frame painted whole for each.
  (void)PaintedOf(4 * 60);
  const SDL_Rect box = MascotBox();
  int painted = 0;
  for (int i = 0; i < 120; ++i) {
    rt().Step(1.0 / 60.0);
    if (!frame_.drawer().Prepare(rt())) continue;
    frame_.drawer().Paint();
    ++painted;
    const SDL_Rect part = frame_.drawer().repainted();
    SDL_Rect both{};
    SDL_UnionRect(&part, &box, &both);
    EXPECT_TRUE(SDL_RectEquals(&both, &box) == SDL_TRUE)
        << "frame " << i << " repaints " << part.x << "," << part.y << " " << part.w << "x"
        << part.h << ", beyond the mascot's " << box.x << "," << box.y << " " << box.w << "x"
        << box.h;
  }
  EXPECT_GE(painted, 2) << "it breathes";
  EXPECT_LE(painted, 25) << "at 10 frames a second at most";
}

TEST_F(StillScreenTest, TwoPicturesOfTheStillHomeTwoSecondsApartDifferInTheMascotsBoxAlone) {
  Visit("home", true);
  (void)PaintedOf(60);
  const SDL_Rect box = MascotBox();
  sdl::OffscreenFrame before{270, 480, AssetsRoot()};
  before.Draw(rt());
  (void)PaintedOf(120);
  sdl::OffscreenFrame after{270, 480, AssetsRoot()};
  after.Draw(rt());
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 270; ++x) {
      const SDL_Color a = before.PixelAt(x, y);
      const SDL_Color b = after.PixelAt(x, y);
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      const SDL_Point p{x, y};
      ++(SDL_PointInRect(&p, &box) == SDL_TRUE ? inside : outside);
    }
  }
  EXPECT_GT(inside, 50) << "it breathed";
  EXPECT_EQ(outside, 0);
}

TEST_F(StillScreenTest, AFrameRepaintedInPartIsTheFramePaintedWhole) {
  Visit("home", true);
  hub()->orange = 50;  // a number and a rise come and go among the mascot's frames
  (void)PaintedOf(200);
  EXPECT_EQ(DifferFromWhole(), 0);
}

// A number that moves (a bar's, a count's) is a text made anew: only its own place, and the
// bar's, is painted again, not the card around it.
TEST_F(StillScreenTest, ANumberThatMovesRepaintsItsOwnPlaceAlone) {
  Visit("home");
  (void)PaintedOf(1);
  // The first change is painted whole, on the frame's own texture, which the next ones draw on.
  hub()->orange -= 7;
  (void)PaintedOf(60);
  const sdl::FrameDrawer& drawer = frame_.drawer();
  const auto texts = drawer.madeTexts();
  hub()->orange -= 7;
  int painted = 0;
  for (int i = 0; i < 30; ++i) {
    rt().Step(1.0 / 60.0);
    if (!frame_.drawer().Prepare(rt())) continue;
    frame_.drawer().Paint();
    ++painted;
    const SDL_Rect part = drawer.repainted();
    EXPECT_LT(part.w * part.h * 20, 270 * 480) << "frame " << i << " repaints " << part.x << ","
                                               << part.y << " " << part.w << "x" << part.h;
  }
  EXPECT_GE(painted, 1);
  EXPECT_GT(drawer.madeTexts(), texts) << "the number was made anew";
  EXPECT_EQ(DifferFromWhole(), 0);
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
