/*
 * Checks that the backdrop's anchor glides to a place chosen by the screen state and that three
 * layers follow it by their own factors. Tests set the hub's gameState, step the runtime, and
 * compare world positions. ExpectLayersFollowTheAnchor works out the layers from wherever the
 * anchor is, so it holds in the middle of a glide as well as at its end.
 */
#include "Assets/Scripts/NewParallax.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/ScreenState.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using namespace ScreenState;

using wp::Vec3;

// Builds the anchor and the layers under one backdrop. Their positions are set before a test calls
// StartPhase, since later offsets are measured from them.
class NewParallaxTest : public ::testing::Test, public testing::StillHub {
 protected:
  NewParallaxTest() {
    const wp::ObjectRef backdrop = rt.CreateObject("Backdrop");
    parallax = backdrop->AddComponent<NewParallax>();
    anchor = rt.scene().CreateObject("Anchor", backdrop);
    snow = rt.scene().CreateObject("Snow", backdrop);
    tree = rt.scene().CreateObject("Trees", backdrop);
    sky = rt.scene().CreateObject("Sky", backdrop);
    anchor->SetPosition(kAnchorStart);
    snow->SetPosition(kSnowStart);
    tree->SetPosition(kTreeStart);
    sky->SetPosition(kSkyStart);
    parallax->gameLogic = hub;
    parallax->AnchorPoint = anchor;
    parallax->SnowLayer = snow;
    parallax->TreeLayer = tree;
    parallax->SkyLayer = sky;
    // Near, middle and far: the three factors worth telling apart.
    parallax->snowParallax = 1;
    // With factors 1, 0.5 and 0, an anchor moving 16.7 to the left takes the snow 16.7, the trees
    // 8.35 and the sky nowhere. These factors also multiply without rounding, which suits the
    // exact comparisons below.
    parallax->treeParallax = 0.5F;
    parallax->skyParallax = 0;
  }

  /// Each layer sits at its start plus its share of the anchor's way from its own start.
  void ExpectLayersFollowTheAnchor() const {
    const Vec3 d = anchor->position() - kAnchorStart;
    EXPECT_EQ(snow->position(), kSnowStart + d);
    EXPECT_EQ(tree->position(), kTreeStart + d * 0.5F);
    EXPECT_EQ(sky->position(), kSkyStart);
  }

  // The x is already the home screen's target, but y and z are not, so the anchor has a way to go
  // even on that screen.
  const Vec3 kAnchorStart{4.4F, 1, -2};
  const Vec3 kSnowStart{0, -6, -2};
  const Vec3 kTreeStart{-2, -3, -12};
  const Vec3 kSkyStart{-5, 0, -40};
  wp::Ref<NewParallax> parallax;
  wp::ObjectRef anchor, snow, tree, sky;
};

TEST_F(NewParallaxTest, AnchorReachesTheTargetOfEveryScreenStateWhenRateTimesFrameTimeIsOne) {
  rt.StartPhase();
  // Only steps, AR and explore have an x of their own. Other states share 4.4, including values
  // below and above the known range.
  const struct {
    int gameState;
    float x;
  } cases[] = {{kSteps, 8.3F}, {kAR, -2.3F},        {kExplore, -12.3F}, {kHome, 4.4F},
               {kInfo, 4.4F},  {kHowToPlay, 4.4F},  {kQuorvale, 4.4F},  {kCredits, 4.4F},
               {-1, 4.4F},     {kCredits + 1, 4.4F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameState);
    hub->gameState = c.gameState;
    // At a rate of 3, a third of a second covers the whole way in one frame. Each case starts from
    // where the last one ended.
    rt.Step(1.0F / 3.0F);
    EXPECT_EQ(anchor->position(), Vec3(c.x, 5.84F, 0));
    ExpectLayersFollowTheAnchor();
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(NewParallaxTest, AnchorGlidesAFractionOfTheWayAndTheLayersFollowInAllThreeAxes) {
  rt.StartPhase();
  hub->gameState = kExplore;
  Vec3 expected = kAnchorStart;
  for (int frame = 0; frame < 4; ++frame) {
    rt.Step(1.0F / 60.0F);
    // The share is taken of what remains, not of the whole way. The first frame moves x from 4.4
    // to 3.565, and the next takes five percent of the shorter distance left.
    expected += (Vec3(-12.3F, 5.84F, 0) - expected) * 0.05F;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(anchor->position()[i], expected[i], 1e-5F);
    ExpectLayersFollowTheAnchor();
  }
  // Halfway through, the steps screen turns the anchor round from where it is.
  hub->gameState = kSteps;
  // After four frames x is near 1.3, well short of explore's -12.3, so the turn starts in
  // mid-glide.
  const Vec3 before = anchor->position();
  rt.Step(1.0F / 60.0F);
  EXPECT_GT(anchor->position().x, before.x);
  EXPECT_NEAR(anchor->position().x, before.x + (8.3F - before.x) * 0.05F, 1e-5F);
  ExpectLayersFollowTheAnchor();
}

TEST_F(NewParallaxTest, RateOfZeroOrBelowHoldsTheAnchorAndTheLayersStayAtTheirStarts) {
  rt.StartPhase();
  hub->gameState = kExplore;
  // A rate of -3 over half a second would otherwise throw the anchor one and a half times the
  // distance the wrong way.
  for (const float rate : {0.0F, -3.0F}) {
    parallax->moveSpeed = rate;
    rt.Step(0.5F);
    EXPECT_EQ(anchor->position(), kAnchorStart);
    EXPECT_EQ(snow->position(), kSnowStart);
    EXPECT_EQ(tree->position(), kTreeStart);
  }
}

TEST_F(NewParallaxTest, LayersArePlacedAfreshFromTheirStartsEveryFrame) {
  rt.StartPhase();
  rt.Step(1.0F / 60.0F);
  // Layers moved by hand must come back in one frame. If the component added each frame's movement
  // to the current position, they would stay displaced. The sky is put back too, although its
  // factor is 0.
  snow->SetPosition({100, 100, 100});
  sky->SetPosition({-7, -7, -7});
  rt.Step(1.0F / 60.0F);
  ExpectLayersFollowTheAnchor();
}

}  // namespace
}  // namespace game
