// The staged objects and the companion of the main scene, driven through `wanderpet sim` with
// the scene's own controls, as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TintScreen.h"
#include "engine/core/Math.h"
#include "engine/core/Rotation.h"
#include "tests/support/SimRunner.h"

namespace {

using wp::Color;
using wp::Quat;
using wp::Vec3;
using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

// What the main scene gives the staged components; the checks below recompute each frame
// from the frame before with these.
constexpr float kDt = 1.0F / 60.0F;
constexpr float kRate = 3;      // PlayerRotate's two rates, NewParallax's and NPC's
constexpr float kTintRate = 2;  // TintScreen's
const Vec3 kAnchorStart{4.4F, 5.84F, 0};
const Vec3 kSnowStart{1.4F, -9.33F, -10}, kTreeStart{-2.4F, -1.5F, -20}, kSkyStart{-5, -1.5F, -60};
constexpr float kSnow = 1, kTree = 0.4F, kSky = 0.1F;
const Vec3 kAway{4.5F, 0.6F, 0}, kPresent{0, 0, 0};  // the companion's NoNpc and YesNpc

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

/// What every staged object aims at on one screen of the main scene.
struct Look {
  Vec3 pos, rot;  // the mascot's pose
  float scale;
  Color tint;
  float anchorX;
};

/// The tint is the component's own colour for the screen, which TintScreenTest checks.
Color TintOf(int gameState) {
  return game::TintScreen::TargetFor(gameState);
}

namespace screen = game::ScreenState;
const Look kHome{{-5, -2.8F, 0}, {0, 0, 0}, 42.4F, TintOf(screen::kHome), 4.4F};
const Look kSteps{{-4.4F, -2.8F, 0}, {0, 20, 0}, 42.4F, TintOf(screen::kSteps), 8.3F};
const Look kArNoView{kHome.pos, kHome.rot, 42.4F, TintOf(screen::kAR), -2.3F};
const Look kArView{{-8.67F, -4.56F, 1.2F}, {0, 15, 0}, 23.8F, kArNoView.tint, -2.3F};
const Look kExplore{{-6.2F, -2.8F, 0}, {0, -20, 0}, 42.4F, TintOf(screen::kExplore), -12.3F};
const Look kOverlay{kHome.pos, kHome.rot, 42.4F, TintOf(screen::kInfo), 4.4F};

/// Presses the button at the PATH `click` (or calls the operation after "call:"), if any, then
/// runs `frames` frames aiming at `look`.
struct Phase {
  std::string click;
  int frames;
  Look look;
};

struct Journey {
  const char* name;
  std::vector<Phase> phases;
};

void PrintTo(const Journey& j, std::ostream* os) {
  *os << j.name;
}

const std::string kStagedWatch =
    "PlayerRotate.position,PlayerRotate.rotation,PlayerRotate.localScale,TintScreen.tint.color,"
    "NewParallax.AnchorPoint.position,NewParallax.SnowLayer.position,"
    "NewParallax.TreeLayer.position,NewParallax.SkyLayer.position";

/// Each staged value is the approach step from the frame before towards the screen's look.
void ExpectOneApproachStep(const nlohmann::json& was, const nlohmann::json& now, const Look& look) {
  const float t = kRate * kDt;
  const Vec3 p = V3(was["PlayerRotate.position"]);
  ExpectNear(V3(now["PlayerRotate.position"]), p + (look.pos - p) * t, "position");
  const Quat rot = wp::Nlerp(Q4(was["PlayerRotate.rotation"]), wp::QuatFromEuler(look.rot), t);
  EXPECT_NEAR(std::abs(glm::dot(Q4(now["PlayerRotate.rotation"]), rot)), 1.0F, 1e-6F);
  const Vec3 s = V3(was["PlayerRotate.localScale"]);
  ExpectNear(V3(now["PlayerRotate.localScale"]), s + (Vec3(look.scale) - s) * t, "localScale");

  const Color c = C4(was["TintScreen.tint.color"]);
  const Color expected = c + (look.tint - c) * (kTintRate * kDt);
  const Color tint = C4(now["TintScreen.tint.color"]);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(tint[i], expected[i], 1e-6F) << "color";

  const Vec3 a = V3(was["NewParallax.AnchorPoint.position"]);
  const Vec3 anchor = V3(now["NewParallax.AnchorPoint.position"]);
  ExpectNear(anchor, a + (Vec3(look.anchorX, 5.84F, 0) - a) * t, "anchor");
  const Vec3 d = anchor - kAnchorStart;
  ExpectNear(V3(now["NewParallax.SnowLayer.position"]), kSnowStart + d * kSnow, "snow");
  ExpectNear(V3(now["NewParallax.TreeLayer.position"]), kTreeStart + d * kTree, "trees");
  ExpectNear(V3(now["NewParallax.SkyLayer.position"]), kSkyStart + d * kSky, "sky");
}

class StagingAfterAScreenChange : public ::testing::TestWithParam<Journey> {};

TEST_P(StagingAfterAScreenChange, FollowsTheApproachStepFrameByFrame) {
  std::string script;
  int total = 0;
  for (const Phase& phase : GetParam().phases) {
    if (phase.click.starts_with("call:")) {
      script += "{\"call\": \"" + phase.click.substr(5) + "\"}\n";
    } else if (!phase.click.empty()) {
      script += "{\"click\": \"" + phase.click + "\"}\n";
    }
    script += "{\"frames\": " + std::to_string(phase.frames) + "}\n";
    total += phase.frames;
  }
  const auto r = RunWanderpet(
      {"sim", "--script", WriteTempFile("journey.jsonl", script), "--watch", kStagedWatch});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), static_cast<std::size_t>(total) + 1);

  std::size_t f = 1;
  for (const Phase& phase : GetParam().phases) {
    for (int i = 0; i < phase.frames; ++i, ++f) {
      SCOPED_TRACE(::testing::Message() << "frame " << f << " after '" << phase.click << "'");
      ExpectOneApproachStep(r.lines[f - 1]["watch"], r.lines[f]["watch"], phase.look);
      if (HasFailure()) return;
    }
  }

  // Four seconds on the last screen leave 0.95^240 of each way: all but there.
  const Look& end = GetParam().phases.back().look;
  const auto& last = r.lines.back()["watch"];
  ExpectNear(V3(last["PlayerRotate.position"]), end.pos, "final position", 1e-4F);
  EXPECT_NEAR(std::abs(glm::dot(Q4(last["PlayerRotate.rotation"]), wp::QuatFromEuler(end.rot))),
              1.0F, 1e-6F);
  EXPECT_NEAR(V3(last["PlayerRotate.localScale"]).x, end.scale, 1e-3F);
  EXPECT_NEAR(C4(last["TintScreen.tint.color"]).r, end.tint.r, 1e-3F);
  EXPECT_NEAR(V3(last["NewParallax.AnchorPoint.position"]).x, end.anchorX, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, StagingAfterAScreenChange,
    ::testing::Values(
        Journey{"Steps", {{"", 20, kHome}, {"Button_Functions.stepsButtonSize", 240, kSteps}}},
        // The camera view's button shows once the AR screen's fade has begun.
        Journey{"ARCameraViewOnAndOff",
                {{"", 20, kHome},
                 {"Button_Functions.ARButtonSize", 1, kArNoView},
                 {"Button_Functions.arStart", 240, kArView},
                 {"Button_Functions.arExit", 240, kArNoView}}},
        // Steps halfway through the glide to explore: the staging turns round where it is.
        Journey{"ExploreThenStepsMidway",
                {{"", 20, kHome},
                 {"Button_Functions.exploreButtonSize", 30, kExplore},
                 {"Button_Functions.stepsButtonSize", 240, kSteps}}},
        Journey{"HowToPlay", {{"", 20, kHome}, {"call:Button_Functions.htpState", 240, kOverlay}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StagingSim, RedOfTheStepsTintIsWrittenAboveOne) {
  const auto r = RunWanderpet({"sim", "--frames", "600", "--set",
                               "GameLogic.gameState=" + std::to_string(screen::kSteps), "--watch",
                               "TintScreen.tint.color"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_GT(r.lines.back()["watch"]["TintScreen.tint.color"][0].get<float>(), 1.0F);
}

const std::string kCompanionWatch =
    "GameLogic.Steps,GameLogic.npcToggle,GameLogic.green,GameLogic.GPoints,"
    "NPC.npcObject.localPosition,NPC.interact.active,NPC.interactSmall.active,NPC.npcSpeach.active";

/// Script lines that make the pedometer count one step a frame for `steps` frames, by the
/// change rule (set below).
std::string Walk(int steps) {
  std::string lines;
  for (int i = 0; i < steps; ++i) {
    lines += i % 2 == 0 ? "{\"accel\": [0, 0, 1.5], \"frames\": 1}\n"
                        : "{\"accel\": [0, 0, -1], \"frames\": 1}\n";
  }
  return lines;
}

TEST(StagingSim, TheCompanionComesAfterThirtyOneStepsAndTwoTalksSendItAwayWithTheReward) {
  const std::string script =
      Walk(31) +
      "{\"frames\": 30}\n"  // on home
      "{\"click\": \"Button_Functions.exploreButtonSize\", \"frames\": 270}\n"
      "{\"click\": \"NPC.interact\", \"frames\": 1}\n"
      "{\"call\": \"Button_Functions.npcTalk\", \"frames\": 300}\n";
  const auto r = RunWanderpet(
      {"sim", "--script", WriteTempFile("visit.jsonl", script), "--set", "GameLogic.green=50",
       "--set", "StepCounter.config.detector=\"change\"", "--watch", kCompanionWatch});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 1U + 31 + 30 + 270 + 1 + 300);
  const auto at = [&](std::size_t frame) -> const nlohmann::json& {
    return r.lines[frame]["watch"];
  };

  // Thirty steps are not enough; the hub sees the 31st in the next frame.
  EXPECT_EQ(at(30)["GameLogic.Steps"], 30);
  EXPECT_EQ(at(31)["GameLogic.Steps"], 31);
  EXPECT_EQ(at(31)["GameLogic.npcToggle"], false);
  ExpectNear(V3(at(31)["NPC.npcObject.localPosition"]), kAway, "not yet");
  EXPECT_EQ(at(32)["GameLogic.npcToggle"], true);

  // Present: it glides in on home, where only the small prompt shows, and on explore.
  for (std::size_t f = 32; f <= 331; ++f) {
    SCOPED_TRACE(::testing::Message() << "frame " << f);
    const Vec3 p = V3(at(f - 1)["NPC.npcObject.localPosition"]);
    ExpectNear(V3(at(f)["NPC.npcObject.localPosition"]), p + (kPresent - p) * (kRate * kDt),
               "glide in");
    EXPECT_EQ(at(f)["NPC.interactSmall.active"], true);
    EXPECT_EQ(at(f)["NPC.interact.active"], f >= 62);  // explore from frame 62 on
  }
  ExpectNear(V3(at(331)["NPC.npcObject.localPosition"]), kPresent, "arrived", 1e-4F);

  // First talk: the speech shows and hides the talk prompt; nothing is paid yet.
  EXPECT_EQ(at(332)["NPC.npcSpeach.active"], true);
  EXPECT_EQ(at(332)["NPC.interact.active"], false);
  EXPECT_EQ(at(332)["NPC.interactSmall.active"], true);
  EXPECT_EQ(at(332)["GameLogic.GPoints"], at(331)["GameLogic.GPoints"]);

  // Second talk (the speech's own button calls the same operation): 30 green and 100 GPoints,
  // and the companion leaves.
  const auto& paid = at(333);
  EXPECT_EQ(paid["NPC.npcSpeach.active"], false);
  EXPECT_EQ(paid["GameLogic.npcToggle"], false);
  EXPECT_NEAR(paid["GameLogic.green"].get<float>(), at(332)["GameLogic.green"].get<float>() + 30,
              1e-4F);
  EXPECT_EQ(paid["GameLogic.GPoints"].get<int>(), at(332)["GameLogic.GPoints"].get<int>() + 100);
  EXPECT_EQ(paid["NPC.interact.active"], false);
  EXPECT_EQ(paid["NPC.interactSmall.active"], false);
  for (std::size_t f = 333; f < r.lines.size(); ++f) {
    const Vec3 p = V3(at(f - 1)["NPC.npcObject.localPosition"]);
    ExpectNear(V3(at(f)["NPC.npcObject.localPosition"]), p + (kAway - p) * (kRate * kDt),
               "glide away");
  }
  ExpectNear(V3(r.lines.back()["watch"]["NPC.npcObject.localPosition"]), kAway, "gone", 1e-4F);
}

TEST(StagingSim, TalkPromptShowsOnlyOnExploreWhateverTheScreen) {
  for (int state = screen::kHome; state <= screen::kCredits; ++state) {
    SCOPED_TRACE(::testing::Message() << "gameState " << state);
    const auto r =
        RunWanderpet({"sim", "--frames", "5", "--set", "GameLogic.npcToggle=true", "--set",
                      "GameLogic.gameState=" + std::to_string(state), "--watch", kCompanionWatch});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (std::size_t f = 1; f < r.lines.size(); ++f) {
      EXPECT_EQ(r.lines[f]["watch"]["NPC.interact.active"], state == screen::kExplore);
      EXPECT_EQ(r.lines[f]["watch"]["NPC.interactSmall.active"], true);
    }
  }
}

}  // namespace
