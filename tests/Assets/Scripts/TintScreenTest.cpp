/*
 * Checks that the tint sprite fades towards a colour chosen by the hub's gameState, at a rate per
 * second. The fixture wires one sprite and one TintScreen to a hub whose state the tests set by
 * hand, and runs the start phase before each test body.
 */
#include "Assets/Scripts/TintScreen.h"

#include <gtest/gtest.h>

#include "engine/widgets/SpriteRenderer.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using wp::Color;

class TintScreenTest : public ::testing::Test, public testing::StillHub {
 protected:
  TintScreenTest() {
    const wp::ObjectRef veil = rt.CreateObject("Tint");
    sprite = veil->AddComponent<wp::SpriteRenderer>();
    sprite->color = kStart;
    tint = veil->AddComponent<TintScreen>();
    tint->gameLogic = hub;
    tint->tint = sprite;
    rt.StartPhase();
  }

  // Member initialisers run before the constructor body, so kStart is ready there although it is
  // declared further down.
  const Color kStart{0.5F, 0.5F, 0.5F, 1};
  wp::Ref<wp::SpriteRenderer> sprite;
  wp::Ref<TintScreen> tint;
};

TEST_F(TintScreenTest, ReachesTheColourOfEveryScreenStateWhenRateTimesFrameTimeIsOne) {
  const Color clear{0, 0, 0, 0}, veil{0, 0, 0, 0.6F};
  const struct {
    int gameState;
    Color colour;
  } cases[] = {
      {3, {0.16F, 0.53F, 0.13F, 0.4F}},
      {2, {0.16F, 0.46F, 0.75F, 0.4F}},
      {1, {1.05F, 0.39F, 0, 0.3F}},  // red above 1, written unchanged
      {0, clear},
      {-1, clear},
      {4, veil},
      {5, veil},
      {6, veil},
      {7, veil},
      {8, veil},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameState);
    // Back to the common start, so that no case can pass on the colour left by the one before.
    sprite->color = kStart;
    hub->gameState = c.gameState;
    rt.Step(0.5F);  // 2 × 0.5: the whole way
    EXPECT_EQ(sprite->color, c.colour);
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(TintScreenTest, FadesOneThirtiethAFrameAndApproachesTheUnclampedRed) {
  hub->gameState = 1;
  Color expected = kStart;
  for (int frame = 0; frame < 120; ++frame) {
    rt.Step(1.0F / 60.0F);
    // The same step as the component: each frame covers 1/30 of what is left, so the colour nears
    // its target without reaching it.
    expected += (Color(1.05F, 0.39F, 0, 0.3F) - expected) * (2.0F / 60.0F);
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(sprite->color[i], expected[i], 1e-5F);
  // After 120 frames about 1.7 % of the way from 0.5 to 1.05 is left, which puts red near 1.04.
  EXPECT_GT(sprite->color.r, 1.0F);  // nothing clamps it on the way
}

TEST_F(TintScreenTest, RateOfZeroOrBelowFreezesTheColour) {
  hub->gameState = 3;
  for (const float rate : {0.0F, -1.0F}) {
    // A negative rate must act like zero and not push the colour away from its target.
    tint->colorChangeSpeed = rate;
    rt.Step(0.5F);
    EXPECT_EQ(sprite->color, kStart);
  }
}

}  // namespace
}  // namespace game
