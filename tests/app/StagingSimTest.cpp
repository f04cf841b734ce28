// The staged objects of the main scene, driven through `wanderpet sim` as a designer would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rotation.h"
#include "tests/support/SimRunner.h"

namespace {

using wp::Color;
using wp::Quat;
using wp::Vec3;
using wp::testing::RunWanderpet;

// What the main scene gives the staged components; the checks below recompute each frame
// from the frame before with these.
constexpr float kDt = 1.0F / 60.0F;
constexpr float kRate = 3;      // PlayerRotate's two rates, NewParallax's and NPC's
constexpr float kTintRate = 2;  // TintScreen's
const Vec3 kAnchorStart{4.4F, 5.84F, 0};
const Vec3 kSnowStart{1.4F, -9.33F, -10}, kTreeStart{-2.4F, -1.5F, -20}, kSkyStart{-5, -1.5F, -60};
constexpr float kSnow = 1, kTree = 0.4F, kSky = 0.1F;

Vec3 V3(const nlohmann::json& j) {
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}
Color C4(const nlohmann::json& j) {
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}
// Printed as [x, y, z, w].
Quat Q4(const nlohmann::json& j) {
  return {j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

void ExpectNear(Vec3 actual, Vec3 expected, const char* what, float tolerance = 1e-5F) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << what << "[" << i << "]";
  }
}

const std::string kStagedWatch =
    "PlayerRotate.position,PlayerRotate.rotation,PlayerRotate.localScale,TintScreen.tint.color,"
    "NewParallax.AnchorPoint.position,NewParallax.SnowLayer.position,"
    "NewParallax.TreeLayer.position,NewParallax.SkyLayer.position";

struct ScreenCase {
  const char* name;
  std::vector<std::string> sets;
  Vec3 pos, rot;  // the main scene's pose for that screen
  float scale;
  Color tint;
  float anchorX;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class StagingAfterAScreenChange : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StagingAfterAScreenChange, FollowsTheApproachStepFrameByFrame) {
  const ScreenCase& c = GetParam();
  // The scene stands on home; the first frame step sees the new screen.
  std::vector<std::string> args = {"sim", "--frames", "240", "--watch", kStagedWatch};
  for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
  const auto r = RunWanderpet(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 241U);

  const Quat targetRot = wp::QuatFromEuler(c.rot);
  for (std::size_t f = 1; f < r.lines.size(); ++f) {
    SCOPED_TRACE(::testing::Message() << "frame " << f);
    const auto& was = r.lines[f - 1]["watch"];
    const auto& now = r.lines[f]["watch"];
    ASSERT_TRUE(r.lines[f]["log"].empty()) << r.lines[f].dump();

    const float t = kRate * kDt;
    ExpectNear(V3(now["PlayerRotate.position"]),
               V3(was["PlayerRotate.position"]) + (c.pos - V3(was["PlayerRotate.position"])) * t,
               "position");
    const Quat rot = wp::Nlerp(Q4(was["PlayerRotate.rotation"]), targetRot, t);
    EXPECT_NEAR(std::abs(glm::dot(Q4(now["PlayerRotate.rotation"]), rot)), 1.0F, 1e-6F);
    ExpectNear(V3(now["PlayerRotate.localScale"]),
               V3(was["PlayerRotate.localScale"]) +
                   (Vec3(c.scale) - V3(was["PlayerRotate.localScale"])) * t,
               "localScale");

    const Color tintWas = C4(was["TintScreen.tint.color"]);
    const Color tint = C4(now["TintScreen.tint.color"]);
    const Color expectedTint = tintWas + (c.tint - tintWas) * (kTintRate * kDt);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(tint[i], expectedTint[i], 1e-6F) << "color";

    const Vec3 anchorWas = V3(was["NewParallax.AnchorPoint.position"]);
    const Vec3 anchor = V3(now["NewParallax.AnchorPoint.position"]);
    ExpectNear(anchor, anchorWas + (Vec3(c.anchorX, 5.84F, 0) - anchorWas) * t, "anchor");
    const Vec3 d = anchor - kAnchorStart;
    ExpectNear(V3(now["NewParallax.SnowLayer.position"]), kSnowStart + d * kSnow, "snow");
    ExpectNear(V3(now["NewParallax.TreeLayer.position"]), kTreeStart + d * kTree, "trees");
    ExpectNear(V3(now["NewParallax.SkyLayer.position"]), kSkyStart + d * kSky, "sky");
  }

  // Four seconds in, 0.95^240 of each way is left: all but there.
  const auto& last = r.lines.back()["watch"];
  ExpectNear(V3(last["PlayerRotate.position"]), c.pos, "final position", 1e-4F);
  EXPECT_NEAR(std::abs(glm::dot(Q4(last["PlayerRotate.rotation"]), targetRot)), 1.0F, 1e-6F);
  EXPECT_NEAR(V3(last["PlayerRotate.localScale"]).x, c.scale, 1e-3F);
  EXPECT_NEAR(C4(last["TintScreen.tint.color"]).r, c.tint.r, 1e-3F);
  EXPECT_NEAR(V3(last["NewParallax.AnchorPoint.position"]).x, c.anchorX, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(MainScene, StagingAfterAScreenChange,
                         ::testing::Values(ScreenCase{"Steps",
                                                      {"GameLogic.gameState=1"},
                                                      {-4.2F, -2.8F, 0},
                                                      {0, 20, 0},
                                                      42.4F,
                                                      {1.05F, 0.39F, 0, 0.3F},
                                                      8.3F},
                                           ScreenCase{"ARWithoutTheCameraView",
                                                      {"GameLogic.gameState=2"},
                                                      {-5, -2.8F, 0},
                                                      {0, 0, 0},
                                                      42.4F,
                                                      {0.16F, 0.46F, 0.75F, 0.4F},
                                                      -2.3F},
                                           ScreenCase{
                                               "ARCameraView",
                                               {"GameLogic.gameState=2", "GameLogic.arToggle=true"},
                                               {-6.4F, -3.3F, 1.5F},
                                               {0, 15, 0},
                                               23.8F,
                                               {0.16F, 0.46F, 0.75F, 0.4F},
                                               -2.3F},
                                           ScreenCase{"Explore",
                                                      {"GameLogic.gameState=3"},
                                                      {-6.2F, -2.8F, 0},
                                                      {0, -20, 0},
                                                      42.4F,
                                                      {0.16F, 0.53F, 0.13F, 0.4F},
                                                      -12.3F},
                                           ScreenCase{"HowToPlay",
                                                      {"GameLogic.gameState=5"},
                                                      {-5, -2.8F, 0},
                                                      {0, 0, 0},
                                                      42.4F,
                                                      {0, 0, 0, 0.6F},
                                                      4.4F}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StagingSim, RedOfTheStepsTintIsWrittenAboveOne) {
  const auto r = RunWanderpet({"sim", "--frames", "600", "--set", "GameLogic.gameState=1",
                               "--watch", "TintScreen.tint.color"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_GT(r.lines.back()["watch"]["TintScreen.tint.color"][0].get<float>(), 1.0F);
}

const std::string kCompanionWatch =
    "GameLogic.npcToggle,NPC.npcObject.localPosition,NPC.interact.active,"
    "NPC.interactSmall.active";

TEST(StagingSim, AfterThirtyOneStepsTheCompanionGlidesInAndInteractShowsOnlyOnExplore) {
  const Vec3 away{4.5F, 0.6F, 0}, present{0, 0, 0};
  for (int state = 0; state <= 7; ++state) {
    SCOPED_TRACE(::testing::Message() << "gameState " << state);
    // 31 steps booked since the last arrival.
    const auto r =
        RunWanderpet({"sim", "--frames", "300", "--set", "GameLogic.tempDistance=31", "--set",
                      "GameLogic.gameState=" + std::to_string(state), "--watch", kCompanionWatch});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.lines.size(), 301U);
    const auto& start = r.lines[0]["watch"];
    EXPECT_EQ(start["GameLogic.npcToggle"], false);
    ExpectNear(V3(start["NPC.npcObject.localPosition"]), away, "start");

    for (std::size_t f = 1; f < r.lines.size(); ++f) {
      const auto& was = r.lines[f - 1]["watch"];
      const auto& now = r.lines[f]["watch"];
      ASSERT_EQ(now["GameLogic.npcToggle"], true) << "frame " << f;
      const Vec3 p = V3(was["NPC.npcObject.localPosition"]);
      ExpectNear(V3(now["NPC.npcObject.localPosition"]), p + (present - p) * (kRate * kDt),
                 "glide");
      ASSERT_EQ(now["NPC.interact.active"], state == 3) << "frame " << f;
      ASSERT_EQ(now["NPC.interactSmall.active"], true) << "frame " << f;
    }
    ExpectNear(V3(r.lines.back()["watch"]["NPC.npcObject.localPosition"]), present, "arrived",
               1e-4F);
  }
}

TEST(StagingSim, ThirtyStepsAreNotEnoughForTheCompanion) {
  const auto r = RunWanderpet({"sim", "--frames", "60", "--set", "GameLogic.tempDistance=30",
                               "--set", "GameLogic.gameState=3", "--watch", kCompanionWatch});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto& last = r.lines.back()["watch"];
  EXPECT_EQ(last["GameLogic.npcToggle"], false);
  ExpectNear(V3(last["NPC.npcObject.localPosition"]), {4.5F, 0.6F, 0}, "away");
  EXPECT_EQ(last["NPC.interact.active"], false);
  EXPECT_EQ(last["NPC.interactSmall.active"], false);
}

}  // namespace
