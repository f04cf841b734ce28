#include "engine/widgets/FingerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/Image.h"

namespace wp {
namespace {

/// Counts the taps its object receives.
class TapCount final : public Component {
  WP_REFLECTED_CLASS()
 public:
  int* taps = nullptr;
  void OnTap() override { ++*taps; }
};

const ClassInfo& TapCount::StaticClass() {
  static const ClassInfo info = ClassBuilder<TapCount>("TapCount").Build();
  return info;
}

/// One button at the bottom centre of the screen (x 440..640, y 1770..1870), its presses
/// counted; a camera looking at a unit box in the world that shows at the screen's centre, its
/// taps counted; and what the game saw of the first touch each frame.
struct FingerScene {
  FingerScene() {
    const ObjectRef o = rt.scene().CreateObject("Button");
    o->rect = UiRect{{0.5F, 1}, {0, -100}, {200, 100}};
    o->AddComponent<Image>();
    button = o->AddComponent<Button>();
    button->AddListener(*button, [this] { ++presses; });
    const ObjectRef camera = rt.CreateObject("Camera");
    camera->AddComponent<Camera>()->fieldOfView = 60;
    camera->SetPosition({0, 0, 10});
    const ObjectRef box = rt.CreateObject("Box");
    box->AddComponent<Collider>()->size = {1, 1, 1};
    box->AddComponent<TapCount>()->taps = &taps;
    rt.StartPhase();
  }

  void Touch(TouchPhase phase, Vec2 at, std::int64_t finger = 1) {
    fingers.Take(RawTouch{finger, phase, at});
  }
  /// A finger put down at `from`, moved to `to` and lifted there, all before the next frame.
  void Drag(Vec2 from, Vec2 to) {
    Touch(TouchPhase::kBegan, from);
    Touch(TouchPhase::kMoved, to);
    Touch(TouchPhase::kEnded, to);
  }
  /// Runs one frame; notes the phase and x of the first touch the game saw, "-" for none.
  void Frame() {
    fingers.BeginFrame(kDt);
    hold = rt.input().holdSeconds();
    if (rt.input().touchCount() == 0) {
      seen.emplace_back("-");
    } else {
      const wp::Touch& t = rt.input().GetTouch(0);
      seen.push_back(std::to_string(static_cast<int>(t.phase)) + "@" +
                     std::to_string(static_cast<int>(t.position.x)));
    }
    rt.Step(kDt);
    fingers.EndFrame();
  }

  static constexpr double kDt = 0.25;
  Runtime rt;
  FingerRules fingers{rt};
  Ref<Button> button;
  int presses = 0;
  int taps = 0;
  double hold = 0;
  std::vector<std::string> seen;
};

TEST(FingerRules, AClickQuickerThanAFrameBeginsAndEndsInFramesOfTheirOwn) {
  FingerScene s;
  s.Touch(TouchPhase::kBegan, {540, 1820});
  s.Touch(TouchPhase::kEnded, {540, 1820});
  s.Frame();
  EXPECT_TRUE(s.button->held);  // drawn pressed while the touch is down
  s.Frame();
  s.Frame();
  EXPECT_FALSE(s.button->held);
  EXPECT_EQ(s.presses, 1);
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@540", "3@540", "-"}));
}

TEST(FingerRules, AFingerHeldStillIsStationaryAndHeldUntilItStrays) {
  FingerScene s;
  s.Touch(TouchPhase::kBegan, {300, 300});
  s.Frame();
  EXPECT_EQ(s.hold, 0);
  s.Frame();
  s.Touch(TouchPhase::kMoved, {310, 300});  // within the slop: still held
  s.Frame();
  s.Frame();
  EXPECT_DOUBLE_EQ(s.hold, 3 * FingerScene::kDt);  // since it began
  s.Touch(TouchPhase::kMoved, {400, 300});
  s.Touch(TouchPhase::kMoved, {500, 300});  // moves within one frame are one move
  s.Frame();
  s.Frame();
  EXPECT_EQ(s.hold, 0);
  s.Touch(TouchPhase::kEnded, {500, 300});
  s.Frame();
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@300", "2@300", "1@310", "2@310", "1@500", "2@500",
                                              "3@500"}));
}

TEST(FingerRules, OnlyASidewaysDragPastTheSlopIsASwipeAndASwipePressesNothing) {
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 to;
    int seenEndX;  ///< where the game sees the touch end: where it began unless it swipes
    int presses;
  };
  const Case cases[] = {
      {"drifts sideways", {540, 1820}, {563, 1820}, 540, 1},
      {"drifts right to the slop", {540, 1820}, {564, 1820}, 540, 1},
      {"drifts off the button's edge", {630, 1820}, {650, 1830}, 630, 1},
      {"drifts diagonally past the slop", {540, 1820}, {557, 1837}, 540, 1},
      {"swipes on the button", {500, 1820}, {600, 1820}, 600, 0},
      {"swipes off the button", {540, 1820}, {300, 1820}, 300, 0},
      {"drags up off the button, a little sideways", {540, 1820}, {550, 1760}, 540, 0},
      {"drags down in the world, a little sideways", {300, 900}, {302, 960}, 300, 0},
      {"drags sideways twice as far as up", {300, 900}, {360, 870}, 360, 0},
      {"drags sideways not quite twice as far as up", {300, 900}, {359, 870}, 300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FingerScene s;
    s.Drag(c.from, c.to);
    for (int i = 0; i < 3; ++i) s.Frame();
    // The moves in between are the finger's own: only the end is brought back.
    EXPECT_EQ(s.seen.back(), "3@" + std::to_string(c.seenEndX));
    EXPECT_EQ(s.presses, c.presses);
  }
}

TEST(FingerRules, ATouchThatTapsTheWorldNeverSwipes) {
  FingerScene s;
  s.Drag({540, 960}, {640, 960});
  for (int i = 0; i < 3; ++i) s.Frame();
  EXPECT_EQ(s.taps, 1);
  EXPECT_EQ(s.seen.back(), "3@540");
}

TEST(FingerRules, OnlyTheFirstFingerIsTheGamesTouch) {
  FingerScene s;
  s.Touch(TouchPhase::kBegan, {300, 300}, 1);
  s.Touch(TouchPhase::kBegan, {900, 300}, 2);
  s.Touch(TouchPhase::kEnded, {900, 300}, 2);
  s.Touch(TouchPhase::kEnded, {300, 300}, 1);
  s.Touch(TouchPhase::kBegan, {700, 300}, 2);
  for (int i = 0; i < 3; ++i) s.Frame();
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@300", "3@300", "0@700"}));
}

TEST(FingerRules, AnArrowKeysSwipeCrossesTheMiddleOfTheScreenAndTapsNothing) {
  FingerScene s;
  s.fingers.QueueSwipe(true);
  s.Frame();
  s.Frame();
  EXPECT_EQ(s.seen, (std::vector<std::string>{"0@740", "3@340"}));
  EXPECT_EQ(s.presses, 0);
  EXPECT_EQ(s.taps, 0);
}

}  // namespace
}  // namespace wp
