#include "engine/platform/sdl/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiLayout.h"
#include "tests/engine/core/Probe.h"

namespace wp::sdl {
namespace {

/// One button at the bottom centre of the screen (x 440..640, y 1770..1870), its presses
/// counted, and what the game saw of the first touch each frame.
struct TouchScene {
  TouchScene() {
    const ObjectRef o = rt.scene().CreateObject("Button");
    o->rect = UiRect{{0.5F, 1}, {0, -100}, {200, 100}};
    o->AddComponent<Image>();
    button = o->AddComponent<Button>();
    button->AddListener(*button, [this] { ++presses; });
    rt.StartPhase();
  }

  /// The mouse as SDL hands it over with a logical size set: already on the logical screen.
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion = {type, 0, 1, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
    } else {
      e.button = {type, 0, 1, 0, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
    }
    touch.Handle(e);
  }
  /// A finger of a touch screen, at a point of the logical screen.
  void Finger(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = at.x / UiLayout::kScreenSize.x;
    e.tfinger.y = at.y / UiLayout::kScreenSize.y;
    touch.Handle(e);
  }
  /// Runs one frame; notes the phase and x of the first touch the game saw, "-" for none.
  void Frame() {
    touch.BeginFrame();
    if (rt.input().touchCount() == 0) {
      seen.emplace_back("-");
    } else {
      const Touch& t = rt.input().GetTouch(0);
      seen.push_back(std::to_string(static_cast<int>(t.phase)) + "@" +
                     std::to_string(static_cast<int>(t.position.x)));
    }
    rt.Step(1.0 / 60);
    touch.EndFrame();
  }

  Runtime rt;
  TouchInput touch{rt};
  Ref<Button> button;
  int presses = 0;
  std::vector<std::string> seen;
};

TEST(TouchInput, AClickQuickerThanAFrameBeginsAndEndsInFramesOfTheirOwn) {
  TouchScene s;
  s.Mouse(SDL_MOUSEBUTTONDOWN, 540, 1820);
  s.Mouse(SDL_MOUSEBUTTONUP, 540, 1820);
  s.Frame();
  EXPECT_TRUE(s.button->held);  // drawn pressed while the touch is down
  s.Frame();
  s.Frame();
  EXPECT_FALSE(s.button->held);
  EXPECT_EQ(s.presses, 1);
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@540", "3@540", "-"}));
}

TEST(TouchInput, ATouchHeldStillIsStationaryAndASwipeOffTheButtonPressesNothing) {
  TouchScene s;
  s.Mouse(SDL_MOUSEBUTTONDOWN, 540, 1820);
  s.Frame();
  s.Frame();
  s.Mouse(SDL_MOUSEMOTION, 400, 1820);
  s.Mouse(SDL_MOUSEMOTION, 100, 1820);  // moves within one frame are one move
  s.Frame();
  s.Mouse(SDL_MOUSEBUTTONUP, 100, 1820);
  s.Frame();
  EXPECT_EQ(s.presses, 0);
  EXPECT_FALSE(s.button->held);
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@540", "2@540", "1@100", "3@100"}));
}

TEST(TouchInput, ATouchThatEndsWithinTheSlopEndsWhereItBegan) {
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 to;
    bool finger;
    int seenEndX;
    int presses;
  };
  const Case cases[] = {
      {"drifts sideways", {540, 1820}, {563, 1820}, false, 540, 1},
      {"drifts right to the slop", {540, 1820}, {564, 1820}, false, 540, 1},
      {"drifts off the button's edge", {630, 1820}, {650, 1830}, false, 630, 1},
      {"drifts diagonally past the slop", {540, 1820}, {557, 1837}, false, 557, 1},
      {"swipes on the button", {500, 1820}, {600, 1820}, false, 600, 1},
      {"swipes off the button", {540, 1820}, {300, 1820}, false, 300, 0},
      // A finger is a fraction of the screen; the slop is on the logical screen all the same.
      {"a finger drifts", {540, 1820}, {560, 1810}, true, 540, 1},
      {"a finger swipes", {540, 1820}, {500, 1820}, true, 500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TouchScene s;
    if (c.finger) {
      s.Finger(SDL_FINGERDOWN, c.from);
      s.Finger(SDL_FINGERMOTION, c.to);
      s.Finger(SDL_FINGERUP, c.to);
    } else {
      s.Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.from.x), static_cast<int>(c.from.y));
      s.Mouse(SDL_MOUSEMOTION, static_cast<int>(c.to.x), static_cast<int>(c.to.y));
      s.Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(c.to.x), static_cast<int>(c.to.y));
    }
    for (int i = 0; i < 3; ++i) s.Frame();
    // The moves in between are the finger's own: only the end is brought back.
    EXPECT_EQ(s.seen.back(), "3@" + std::to_string(c.seenEndX));
    EXPECT_EQ(s.presses, c.presses);
  }
}

TEST(TouchInput, AnArrowKeysSwipeCrossesTheMiddleOfTheScreen) {
  TouchScene s;
  s.touch.QueueSwipe(true);
  s.Frame();
  s.Frame();
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@740", "3@340"}));
  EXPECT_EQ(s.presses, 0);
}

}  // namespace
}  // namespace wp::sdl
