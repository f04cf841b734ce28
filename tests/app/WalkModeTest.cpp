// Walk mode in the main scene: entered by its control and by itself, deaf to touches but a hold
// on its handle, still between counts, and ended with the walk's steps floated.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/WalkMode.h"
#include "app/Paths.h"
#include "app/ScreenTour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/platform/headless/WalkingMotion.h"
#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/widgets/BackAction.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiPicker.h"

namespace wp::app {
namespace {

constexpr double kFrame = 1.0 / 60;
const Vec2 kHandle{540, 1660};  // the middle of "Hold to end the walk"

class WalkModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = ScreenTour::Visit(ScreenTour::Find("steps"));
    walk_ = rt().FindComponent<game::WalkMode>();
    hub_ = rt().FindComponent<game::GameLogic>();
    hub_->statReduceTime = 1e9F;  // no drain: a still screen stays still
  }
  Runtime& rt() { return session_->runtime(); }
  ObjectRef Find(const char* path) { return rt().scene().FindObject(path); }

  /// The phone walks, two steps a second, held as `hold` turns the readings of a phone lying
  /// flat, from now on.
  void Walk(const std::function<Vec3(Vec3)>& hold) {
    std::vector<TraceAccelerometer::Reading> readings;
    const double from = rt().time();
    for (int i = 0; i <= 100 * 120; ++i) {
      const double t = i / 100.0;
      readings.push_back({from + t, hold(WalkingMotion::ReadingAt(t))});
    }
    rt().SetAccelerometer(std::make_unique<TraceAccelerometer>(readings));
  }
  /// `seconds` of frames, with `touch` (if any) on the screen in each.
  void Run(double seconds, const Touch* touch = nullptr) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (touch != nullptr) rt().input().SetTouch(*touch);
      rt().Step(kFrame);
      rt().input().SetTouches({});
    }
  }
  /// A finger on `at` for `seconds`, then lifted.
  void Hold(Vec2 at, double seconds) {
    Touch touch{TouchPhase::kBegan, at, 0};
    Run(kFrame, &touch);
    touch.phase = TouchPhase::kStationary;
    Run(seconds, &touch);
    touch.phase = TouchPhase::kEnded;
    Run(kFrame, &touch);
    Run(kFrame);
  }
  void Swipe(Vec2 from, Vec2 to) {
    Touch touch{TouchPhase::kBegan, from, 0};
    Run(kFrame, &touch);
    touch = {TouchPhase::kEnded, to, 0};
    Run(kFrame, &touch);
    Run(kFrame);
  }

  std::unique_ptr<GameSession> session_;
  Ref<game::WalkMode> walk_;
  Ref<game::GameLogic> hub_;
};

Vec3 Upright(Vec3 flat) {  // in a trouser pocket, screen to the leg, top up
  return {flat.x, flat.z, flat.y};
}

Vec3 Flat(Vec3 flat) {  // read in the hand, screen up
  return flat;
}

TEST_F(WalkModeTest, TheControlPutsUpTheWalkScreenWithTheDaysSteps) {
  Find("UI/StepsScreen/WalkButton")->GetComponent<Button>()->Press();
  Run(kFrame);
  EXPECT_TRUE(walk_->active);
  EXPECT_TRUE(Find("UI/WalkMode/Screen")->activeInHierarchy());
  EXPECT_FALSE(Find("Navigation")->activeSelf());
  EXPECT_FALSE(Find("Audio")->activeSelf());
  hub_->Steps = 1234;
  Run(kFrame);
  EXPECT_EQ(Find("UI/WalkMode/Screen/Steps")->GetComponent<TextLabel>()->text, "1234");
}

TEST_F(WalkModeTest, ItComesByItselfOnAWalkUntouchedWithTheScreenTurnedAway) {
  Walk(Upright);
  Run(12);  // four seconds to hear the walk, then ten
  EXPECT_TRUE(walk_->active);
}

TEST_F(WalkModeTest, NotWhileTheScreenFacesThePlayerOrIsTouched) {
  Walk(Flat);
  Run(20);
  EXPECT_FALSE(walk_->active);
  EXPECT_GT(hub_->Steps, 30);

  Walk(Upright);
  for (int i = 0; i < 4; ++i) {  // a touch every five seconds: someone is playing
    Run(5);
    Swipe({300, 1000}, {300, 1000});
  }
  EXPECT_FALSE(walk_->active);
}

TEST_F(WalkModeTest, TouchesSwipesTapsAndBackDoNothing) {
  walk_->Begin();
  Run(kFrame);
  const int screen = hub_->gameState;
  Swipe({900, 1000}, {100, 1000});
  Swipe({100, 1000}, {900, 1000});
  Hold(kHandle, 0.5);  // a brush on the handle, not a hold
  (void)BackAction::Press(rt());
  Run(kFrame);
  EXPECT_TRUE(walk_->active);
  EXPECT_EQ(hub_->gameState, screen);
  // Where the navigation's buttons were, a touch finds none.
  EXPECT_FALSE(UiPicker::ButtonAt(rt(), {540, 1820}).IsValid());
  EXPECT_FALSE(UiPicker::ButtonAt(rt(), {100, 100}).IsValid());
}

TEST_F(WalkModeTest, AOneSecondHoldOnTheHandleEndsItAndFloatsTheWalksSteps) {
  walk_->Begin();
  Run(kFrame);
  hub_->Steps += 57;
  Hold(kHandle, 1.1);
  EXPECT_FALSE(walk_->active);
  EXPECT_FALSE(Find("UI/WalkMode/Screen")->activeInHierarchy());
  EXPECT_TRUE(Find("Navigation")->activeSelf());
  EXPECT_TRUE(Find("Audio")->activeSelf());
  EXPECT_EQ(Find("UI/Bars/OrangeBar/WalkRise/Pill/Text")->GetComponent<TextLabel>()->text,
            "+57 steps on your walk");
  // The finger that ended it lifted where it was: no swipe, the steps card stays.
  EXPECT_EQ(hub_->gameState, game::ScreenState::kSteps);
}

TEST_F(WalkModeTest, TheWalkScreenIsDrawnOnlyWhenTheCountChanges) {
  sdl::OffscreenFrame frame(270, 480, AssetsRoot());
  Walk(Upright);  // the mascot and the scene go on beneath it
  walk_->Begin();
  int paints = 0;
  int changes = 0;
  for (int i = 0; i < 600; ++i) {  // ten seconds of a walk
    const int before = hub_->Steps;
    rt().Step(kFrame);
    if (i > 0 && hub_->Steps != before) ++changes;
    if (frame.drawer().Prepare(rt())) {
      frame.drawer().Paint();
      if (i > 0) ++paints;
    }
  }
  EXPECT_GE(changes, 5);
  EXPECT_EQ(paints, changes);
}

}  // namespace
}  // namespace wp::app
