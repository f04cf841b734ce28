/*
 * Checks the full-screen tint that fades towards a colour chosen by the hub's game state.
 * TargetFor gives the colour for a state, and each frame moves the sprite part of the way there,
 * by rate times frame time. The fixture puts the sprite and the tint on one object and ties them
 * to a hub that stands still, so a test sets gameState, steps the runtime and compares colours.
 */
#include "Assets/Scripts/TintScreen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Assets/Scripts/ScreenState.h"
#include "engine/widgets/SpriteRenderer.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using wp::Color;
using namespace ScreenState;

class TintScreenTest : public ::testing::Test, public testing::StillHub {
 protected:
  TintScreenTest() {
    const wp::ObjectRef veil = rt.CreateObject("Tint");
    sprite = veil->AddComponent<wp::SpriteRenderer>();
    // The base class has already built the runtime and hub, and kStart has its value before this
    // body runs, although it is declared further down.
    sprite->color = kStart;
    tint = veil->AddComponent<TintScreen>();
    tint->gameLogic = hub;
    tint->tint = sprite;
    rt.StartPhase();
  }

  const Color kStart{0.5F, 0.5F, 0.5F, 1};
  wp::Ref<wp::SpriteRenderer> sprite;
  wp::Ref<TintScreen> tint;
};

TEST_F(TintScreenTest, ReachesTheColourOfEveryScreenStateWhenRateTimesFrameTimeIsOne) {
  // The last two values lie just outside the known states and must still give a colour without a
  // log line.
  for (const int state :
       {kExplore, kAR, kSteps, kHome, kInfo, kHowToPlay, kQuorvale, kCredits, -1, kCredits + 1}) {
    SCOPED_TRACE(state);
    sprite->color = kStart;
    hub->gameState = state;
    rt.Step(0.5F);  // 2 × 0.5: the whole way
    EXPECT_EQ(sprite->color, TintScreen::TargetFor(state));
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST(TintScreenColours, EachScreenHasItsMood) {
  const Color explore = TintScreen::TargetFor(kExplore);
  EXPECT_GT(explore.g, std::max(explore.r, explore.b));
  const Color ar = TintScreen::TargetFor(kAR);
  EXPECT_GT(ar.b, std::max(ar.r, ar.g));
  const Color steps = TintScreen::TargetFor(kSteps);
  EXPECT_GT(steps.r, steps.g);
  EXPECT_GT(steps.g, steps.b);
  EXPECT_GT(steps.r, 1.0F);  // written above 1, unchanged
  for (const Color c : {explore, ar, steps}) {
    EXPECT_GT(c.a, 0.0F);
    EXPECT_LT(c.a, 0.5F);  // the scene shows through
  }

  // Home, and anything below it, is clear; the information screens and anything past them share
  // one dark veil, darker than any main screen's tint.
  EXPECT_EQ(TintScreen::TargetFor(kHome), Color(0, 0, 0, 0));
  EXPECT_EQ(TintScreen::TargetFor(-1), Color(0, 0, 0, 0));
  const Color veil = TintScreen::TargetFor(kInfo);
  // Alpha is set to 1 on both sides so that this compares just red, green and blue; the veil's own
  // alpha is checked next.
  EXPECT_EQ(Color(veil.r, veil.g, veil.b, 1), Color(0, 0, 0, 1));
  EXPECT_GT(veil.a, std::max({explore.a, ar.a, steps.a}));
  for (const int state : {kHowToPlay, kQuorvale, kCredits, kCredits + 1}) {
    EXPECT_EQ(TintScreen::TargetFor(state), veil) << state;
  }
}

TEST_F(TintScreenTest, FadesOneThirtiethAFrameAndApproachesTheUnclampedRed) {
  hub->gameState = kSteps;
  Color expected = kStart;
  for (int frame = 0; frame < 120; ++frame) {
    rt.Step(1.0F / 60.0F);
    // The same blend as the component's, repeated here: each frame covers 2/60 of what is left.
    // After 120 frames (29/30)^120, about 1.7 %, of the distance remains, so red is past 1 but not
    // yet at its target.
    expected += (TintScreen::TargetFor(kSteps) - expected) * (2.0F / 60.0F);
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(sprite->color[i], expected[i], 1e-5F);
  EXPECT_GT(sprite->color.r, 1.0F);  // nothing clamps it on the way
}

TEST_F(TintScreenTest, RateOfZeroOrBelowFreezesTheColour) {
  hub->gameState = kExplore;
  // Without a guard, a negative rate would push the colour away from its target instead of leaving
  // it alone.
  for (const float rate : {0.0F, -1.0F}) {
    tint->colorChangeSpeed = rate;
    rt.Step(0.5F);
    EXPECT_EQ(sprite->color, kStart);
  }
}

}  // namespace
}  // namespace game
