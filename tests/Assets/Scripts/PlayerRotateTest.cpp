/*
 * Checks how PlayerRotate moves, turns and scales its object toward a pose picked by the hub's
 * gameState and arToggle. The fixture gives one object a known pose and runs the start phase; a
 * test then changes hub or component fields, steps the runtime once or more and compares the
 * transform. The share of the remaining way covered in a frame is rate times frame time, so a long
 * step lands on the target and a short one exposes the blend.
 */
#include "Assets/Scripts/PlayerRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/Rotation.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using namespace ScreenState;

using wp::Quat;
using wp::Vec3;

/// q and −q are the same rotation.
void ExpectSameRotation(Quat actual, Quat expected, float tolerance = 1e-6F) {
  // The dot product is the cosine of half the angle between the two, which is flat near 1: a
  // tolerance of 1e-6 still accepts a difference of about 0.16°.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0F, tolerance)
      << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class PlayerRotateTest : public ::testing::Test, public testing::StillHub {
 protected:
  // The hub and the camera view's pose are set before the start phase, so the component starts
  // fully wired. The view's pose differs from the three other target poses, so a mix-up shows.
  PlayerRotateTest() {
    mascot = rt.CreateObject("Mascot");
    rotate = mascot->AddComponent<PlayerRotate>();
    rotate->gameLogic = hub;
    rotate->arPos = {0.5F, -2, 4};
    rotate->arRot = {0, 30, 0};
    mascot->SetPosition(kStartPos);
    mascot->SetRotation(kStartRot);
    rt.StartPhase();
  }

  // No axis here equals that of a target pose, so an object that never moved cannot pass for one
  // that arrived.
  const Vec3 kStartPos{1, 2, 3};
  const Quat kStartRot = wp::QuatFromEuler({10, 20, 30});
  wp::ObjectRef mascot;
  wp::Ref<PlayerRotate> rotate;
};

struct PoseCase {
  int gameState;
  bool arToggle;
  Vec3 position;
  // Euler angles in degrees, turned into a quaternion only for the comparison.
  Vec3 rotation;
  float scale;
};

TEST_F(PlayerRotateTest, ReachesThePoseOfEveryScreenStateWhenRateTimesFrameTimeReachesOne) {
  const Vec3 exploreP{-8.55F, -11.10001F, -3.099997F}, exploreR{-103.85F, -42.16101F, -29.069F};
  const Vec3 stepsP{-1.07F, -11.10001F, -3.099997F}, stepsR{-103.85F, 47.827F, -29.069F};
  const Vec3 homeP{-4.75F, -11.10001F, -3.099997F}, homeR{-103.85F, 0, -29.069F};
  const Vec3 arP{0.5F, -2, 4}, arR{0, 30, 0};
  // The view's pose and its smaller scale need both kAR and arToggle; kAR alone falls back to the
  // home pose. In the other states the toggle makes no difference, which is why rows with it on
  // are mixed in.
  const PoseCase cases[] = {
      {kHome, false, homeP, homeR, 42.4F},
      {kHome, true, homeP, homeR, 42.4F},
      {kSteps, false, stepsP, stepsR, 42.4F},
      {kSteps, true, stepsP, stepsR, 42.4F},
      {kAR, false, homeP, homeR, 42.4F},
      {kAR, true, arP, arR, 23.8F},
      {kExplore, false, exploreP, exploreR, 42.4F},
      {kExplore, true, exploreP, exploreR, 42.4F},
      {kInfo, false, homeP, homeR, 42.4F},
      {kHowToPlay, true, homeP, homeR, 42.4F},
      {kQuorvale, false, homeP, homeR, 42.4F},
      {kCredits, true, homeP, homeR, 42.4F},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gameState " << c.gameState << " arToggle " << c.arToggle);
    // Neighbouring rows often share a target, so without this reset a frame that did nothing would
    // pass on the pose left by the row before.
    mascot->SetPosition(kStartPos);
    mascot->SetRotation(kStartRot);
    mascot->SetLocalScale({1, 1, 1});
    hub->gameState = c.gameState;
    hub->arToggle = c.arToggle;

    rt.Step(0.5F);  // 3 × 0.5 is past 1: the whole way in one frame

    // Exact equality: a share past 1 has to stop on the target itself, neither overshooting to 1.5
    // times the way nor leaving a rounding remainder.
    EXPECT_EQ(mascot->position(), c.position);
    ExpectSameRotation(mascot->rotation(), wp::QuatFromEuler(c.rotation));
    EXPECT_EQ(mascot->localScale(), Vec3(c.scale));
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(PlayerRotateTest, CameraViewLeftAtCreationValuesAimsAtTheOriginUnturned) {
  // Undoes the fixture's values. Zero angles make the identity quaternion (1, 0, 0, 0), so the
  // whole way ends at no turn.
  rotate->arPos = {0, 0, 0};
  rotate->arRot = {0, 0, 0};
  hub->gameState = kAR;
  hub->arToggle = true;
  rt.Step(1);
  EXPECT_EQ(mascot->position(), Vec3(0));
  ExpectSameRotation(mascot->rotation(), Quat(1, 0, 0, 0));
}

TEST_F(PlayerRotateTest, EachFrameCoversTheSameFractionOfWhatRemains) {
  const Vec3 target{-4.75F, -11.10001F, -3.099997F};
  const float dt = 1.0F / 60.0F;  // 3 × 1/60: 5 % a frame
  Vec3 expected = kStartPos;
  float expectedScale = 1;
  for (int frame = 0; frame < 3; ++frame) {
    rt.Step(dt);
    // Repeats the blend from the value of the previous frame, not from the start: x goes 1,
    // 0.7125, 0.439375 and so on toward -4.75.
    expected += (target - expected) * (3 * dt);
    expectedScale += (42.4F - expectedScale) * (3 * dt);
  }
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mascot->position()[i], expected[i], 1e-5F);
  // 0.95³ of the way is left.
  const float left = glm::length(target - mascot->position()) / glm::length(target - kStartPos);
  EXPECT_NEAR(left, 0.857375F, 1e-5F);
  EXPECT_NEAR(mascot->localScale().x, expectedScale, 1e-4F);
  EXPECT_EQ(mascot->localScale().x, mascot->localScale().z);
}

TEST_F(PlayerRotateTest, RotationBlendsByFrameTimeTimesMoveSpeed) {
  // From no turn towards a quarter turn about y, half way: a normalised blend of
  // (1, 0, 0, 0) and (cos 45°, 0, sin 45°, 0) is an eighth turn, (cos 22.5°, 0, sin 22.5°, 0).
  mascot->SetRotation(Quat(1, 0, 0, 0));
  // The hub's state is left as it started, and in that state this field supplies the target turn.
  rotate->state3Rot = {0, 90, 0};
  // 2 × 0.25 gives the half-way blend; the default rate of 3 would give 0.75.
  rotate->moveSpeed = 2;
  rt.Step(0.25F);
  const Quat r = mascot->rotation();
  EXPECT_NEAR(r.w, 0.9238795F, 1e-6F);
  EXPECT_NEAR(r.x, 0, 1e-6F);
  EXPECT_NEAR(r.y, 0.3826834F, 1e-6F);
  EXPECT_NEAR(r.z, 0, 1e-6F);
}

TEST_F(PlayerRotateTest, ARateOfZeroOrBelowHoldsThatQuantity) {
  for (const float rate : {0.0F, -2.0F}) {
    SCOPED_TRACE(rate);
    // moveSpeed drives position and rotation, scaleSpeed the scale alone, so one is stopped while
    // the other arrives. For -2 the product is -1, which must count as 0 and not push the object
    // away from its target.
    rotate->moveSpeed = rate;
    rotate->scaleSpeed = 3;
    rt.Step(0.5F);
    EXPECT_EQ(mascot->position(), kStartPos);
    ExpectSameRotation(mascot->rotation(), kStartRot);
    EXPECT_EQ(mascot->localScale(), Vec3(42.4F));

    rotate->moveSpeed = 3;
    rotate->scaleSpeed = rate;
    // The first half left the scale on its target, where holding and arriving look alike; 2 tells
    // them apart.
    mascot->SetLocalScale({2, 2, 2});
    mascot->SetPosition(kStartPos);
    mascot->SetRotation(kStartRot);
    rt.Step(0.5F);
    EXPECT_EQ(mascot->localScale(), Vec3(2));
    EXPECT_EQ(mascot->position(), Vec3(-4.75F, -11.10001F, -3.099997F));
    // The next rate begins by expecting the start pose. The scale needs no reset, as the first
    // half takes it all the way from 2.
    mascot->SetPosition(kStartPos);
    mascot->SetRotation(kStartRot);
  }
}

TEST_F(PlayerRotateTest, WithoutTheHubThePoseIsLeftAlone) {
  // Cleared after the start phase, so it is the frame step that meets the empty reference: it logs
  // an error and writes no part of the pose.
  rotate->gameLogic = {};
  rt.Step(0.5F);
  EXPECT_EQ(mascot->position(), kStartPos);
  EXPECT_EQ(mascot->localScale(), Vec3(1));
  EXPECT_TRUE(LoggedError("PlayerRotate"));
}

}  // namespace
}  // namespace game
