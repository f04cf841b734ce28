#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "Assets/Scripts/GameLogic.h"
#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/platform/sdl/SdlColor.h"
#include "engine/platform/sdl/WorldView.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/UiLayout.h"

// The main scene's screens drawn headless, each checked for what must be on it.
namespace wp::app {
namespace {

/// Half size: one output pixel for two logical ones each way.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Drawn {
  std::unique_ptr<GameSession> session;
  sdl::OffscreenFrame frame{kWidth, kHeight, AssetsRoot()};

  explicit Drawn(const ScreenTour::Screen& screen) : session(ScreenTour::Visit(screen)) {}
  [[nodiscard]] Runtime& rt() const { return session->runtime(); }
  void Draw() { frame.Draw(rt()); }
  /// The colour drawn at a point of the logical screen.
  SDL_Color At(Vec2 logical) const {
    return frame.PixelAt(static_cast<int>(logical.x / 2), static_cast<int>(logical.y / 2));
  }
  [[nodiscard]] Color Tint() const {
    return rt().scene().FindObject("MainCamera/Tint")->GetComponent<SpriteRenderer>()->color;
  }
};

int Distance(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// `below` seen through a layer of `tint`.
SDL_Color Through(SDL_Color below, Color tint) {
  const auto mix = [&](Uint8 b, float t) {
    return sdl::Channel((static_cast<float>(b) / 255.0F) * (1 - tint.a) +
                        std::min(t, 1.0F) * tint.a);
  };
  return SDL_Color{mix(below.r, tint.r), mix(below.g, tint.g), mix(below.b, tint.b), 255};
}

TEST(ScreensDrawn, EachScreenTintsTheViewWithItsColourAndLeavesTheUiClear) {
  // A point of the view that no UI covers on these screens, and one on a navigation button.
  const Vec2 view{20, 1000};
  const Vec2 button =
      UiLayout::RectOf(
          *Drawn(ScreenTour::Find("home")).rt().scene().FindObject("UI/Nav/StepsButton"))
          ->center;
  for (const std::string name : {"steps", "ar", "explore", "info"}) {
    Drawn d(ScreenTour::Find(name));
    const Color tint = d.Tint();
    ASSERT_GT(tint.a, 0.2F) << name;
    d.Draw();
    const SDL_Color tinted = d.At(view);
    const SDL_Color buttonTinted = d.At(button);
    d.rt().scene().FindObject("MainCamera/Tint")->SetActive(false);
    d.Draw();
    EXPECT_LE(Distance(tinted, Through(d.At(view), tint)), 3) << name;
    EXPECT_LE(Distance(buttonTinted, d.At(button)), 1) << name << ": the UI is over the tint";
  }
}

TEST(ScreensDrawn, ABarsFilledLengthFollowsItsValue) {
  Drawn d(ScreenTour::Find("home"));
  const GameObject& barObject = *d.rt().scene().FindObject("UI/Bars/OrangeBar");
  const ScreenRect rect = *UiLayout::RectOf(barObject);
  // The bar's number sits at its right end, over the fill: the length is measured beside it.
  const ScreenRect number =
      *UiLayout::RectOf(*d.rt().scene().FindObject("UI/Bars/OrangeBar/Value"));
  const SDL_Color fill = sdl::ToSdl(barObject.GetComponent<Bar>()->fillColor);
  auto* logic = d.rt().scene().FindObject("Game")->GetComponent<game::GameLogic>().TryGetT();
  logic->statReduceTime = 1e9F;  // no draining while the test looks
  const auto filledLength = [&](float orange) {
    logic->orange = orange;
    d.rt().Step(1.0 / 60.0);
    d.Draw();
    int filled = 0;
    for (float x = rect.min().x; x < rect.max().x; x += 2) {
      if (x >= number.min().x && x <= number.max().x) x = number.max().x;
      if (Distance(d.At({x, rect.center.y}), fill) <= 2) filled += 2;
    }
    return filled;
  };
  const int full = filledLength(100) + static_cast<int>(number.size.x);
  EXPECT_GT(static_cast<float>(full), rect.size.x * 0.9F);
  EXPECT_NEAR(filledLength(50), full * 0.5, 6);
  EXPECT_NEAR(filledLength(20), full * 0.2, 6);
  EXPECT_EQ(filledLength(0), 0);
}

TEST(ScreensDrawn, TheArViewShowsTheMiddleOfTheCameraPatternAndHomeDoesNot) {
  // The test pattern's bars, as the screen's tint leaves them, along a row between the AR card
  // and the pet, where the camera view is in sight. The 4:3 pattern fills the portrait view
  // with its proportions kept, so only its middle bars are in it: stretched, all would be.
  constexpr std::array<std::array<Uint8, 3>, 7> kBars{{{255, 255, 255},
                                                       {255, 255, 0},
                                                       {0, 255, 255},
                                                       {0, 255, 0},
                                                       {255, 0, 255},
                                                       {255, 0, 0},
                                                       {0, 0, 255}}};
  const auto barsSeen = [&](const std::string& name) {
    Drawn d(ScreenTour::Find(name));
    d.Draw();
    int seen = 0;
    for (const auto& bar : kBars) {
      const SDL_Color expected = Through(SDL_Color{bar[0], bar[1], bar[2], 255}, d.Tint());
      bool found = false;
      for (float x = 0; x < 1080 && !found; x += 2) found = Distance(d.At({x, 900}), expected) <= 3;
      seen += found ? 1 : 0;
    }
    return seen;
  };
  const int ar = barsSeen("ar");
  EXPECT_GE(ar, 3);
  EXPECT_LE(ar, 4);
  EXPECT_LE(barsSeen("home"), 1);
}

TEST(ScreensDrawn, TheCompanionIsOnExploreOnlyOnceItHasTurnedUp) {
  // A point of the companion's own picture, down its middle on its belly (well clear of the
  // beak and the scarf), and its colour there.
  constexpr float kDown = 0.725F;
  SDL_Surface* art = sdl::ImageCache::Load(AssetsRoot() / "Art/companion.svg", 60, 80);
  ASSERT_NE(art, nullptr);
  Uint32 middle = 0;
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(80 * kDown) * art->pitch;
  const std::ptrdiff_t column = std::ptrdiff_t{30} * 4;
  SDL_memcpy(&middle, static_cast<const Uint8*>(art->pixels) + row + column, 4);
  SDL_Color own;
  SDL_GetRGBA(middle, art->format, &own.r, &own.g, &own.b, &own.a);
  SDL_FreeSurface(art);

  const auto atCompanion = [&](bool turnedUp) {
    ScreenTour::Screen screen = ScreenTour::Find("explore");
    screen.companion = turnedUp;
    Drawn d(screen);
    d.Draw();
    // Where the companion stands when it is there, whether or not it is.
    const GameObject& camera = *d.rt().scene().FindObject("MainCamera");
    const sdl::WorldView view(*camera.GetComponent<Camera>(), UiLayout::kScreenSize);
    const GameObject& friendObject = *d.rt().scene().FindObject("Stage/Companion/Friend");
    const Vec2 size = friendObject.GetComponent<SpriteRenderer>()->size;
    const Vec3 belly = friendObject.LocalToWorld() * glm::vec4(0, size.y * (0.5F - kDown), 0, 1);
    const Vec3 at = view.Project(belly);
    return std::pair(d.At(Vec2(at)), Through(own, d.Tint()));
  };
  const auto [there, expected] = atCompanion(true);
  EXPECT_LE(Distance(there, expected), 4);
  const auto [away, unused] = atCompanion(false);
  EXPECT_GT(Distance(away, expected), 20);
}

TEST(ScreensDrawn, ADayWithoutStepsHasAnEmptyColumnAndADayWithStepsAFilledOne) {
  Drawn d(ScreenTour::Find("steps"));
  auto* logic = d.rt().scene().FindObject("Game")->GetComponent<game::GameLogic>().TryGetT();
  const auto column = [&](const std::string& name) {
    return *UiLayout::RectOf(*d.rt().scene().FindObject("UI/StepsScreen/WeekChart/" + name));
  };
  // Low in each column, clear of the scale's lines, and the card beside it at that height.
  const auto drawnAt = [&](const std::string& name) {
    const ScreenRect r = column(name);
    const float y = r.center.y + r.size.y * 0.4F;
    return std::pair(d.At({r.center.x, y}), d.At({r.max().x + 20, y}));
  };
  ASSERT_EQ(logic->Steps, 0);  // none today, none in the history
  d.Draw();
  for (const char* day : {"Day1Bar", "Day6Bar", "TodayBar"}) {
    const auto [inColumn, card] = drawnAt(day);
    EXPECT_LE(Distance(inColumn, card), 3) << day;
  }

  logic->Steps = 1000;  // a fifth of the daily goal, which tops the scale
  d.rt().Step(1.0 / 60.0);
  d.Draw();
  const auto [today, card] = drawnAt("TodayBar");
  const SDL_Color fill = sdl::ToSdl(d.rt()
                                        .scene()
                                        .FindObject("UI/StepsScreen/WeekChart/TodayBar")
                                        ->GetComponent<Bar>()
                                        ->fillColor);
  EXPECT_LE(Distance(today, fill), 3);
  EXPECT_GT(Distance(today, card), 40);
}

TEST(ScreensDrawn, TheMascotsFaceFollowsItsHappinessAndNothingElseOfIt) {
  Drawn d(ScreenTour::Find("home"));
  auto* logic = d.rt().scene().FindObject("Game")->GetComponent<game::GameLogic>().TryGetT();
  logic->statReduceTime = 1e9F;
  const GameObject& mascot = *d.rt().scene().FindObject("Stage/Mascot/Body");
  const sdl::WorldView view(*d.rt().scene().FindObject("MainCamera")->GetComponent<Camera>(),
                            UiLayout::kScreenSize);
  const Vec2 size = mascot.GetComponent<SpriteRenderer>()->size;
  // A point of the mascot's drawing, u across and v down, as 0..1 of the picture.
  const auto at = [&](float u, float v) {
    const Vec3 world =
        mascot.LocalToWorld() * glm::vec4((u - 0.5F) * size.x, (0.5F - v) * size.y, 0, 1);
    return d.At(Vec2(view.Project(world)));
  };
  const auto drawnWith = [&](float stat) {
    logic->orange = logic->blue = logic->green = stat;
    for (int i = 0; i < 60; ++i) d.rt().Step(1.0 / 60.0);  // past the cross-fade
    d.Draw();
    std::vector<SDL_Color> face;
    for (float v = 0.46F; v < 0.72F; v += 0.02F) {
      for (float u = 0.28F; u < 0.72F; u += 0.02F) face.push_back(at(u, v));
    }
    return std::pair(face, at(0.5F, 0.26F));  // and the hat's band
  };
  const auto [content, contentHat] = drawnWith(100);
  const auto [sad, sadHat] = drawnWith(10);
  int differ = 0;
  for (std::size_t i = 0; i < content.size(); ++i) differ += Distance(content[i], sad[i]) > 40;
  EXPECT_GT(differ, static_cast<int>(content.size()) / 10);
  EXPECT_LE(Distance(contentHat, sadHat), 2);
}

}  // namespace
}  // namespace wp::app
