/*
 * Checks how the mascot moves, first as pure functions of time and then in a running scene. The
 * first two tests call the static PoseAt and EyesShutAt with chosen times and need no objects. The
 * others use a fixture that wires a body, a heart, a mood and a step counter to the hub, steps the
 * runtime, and reads back the body's local position and scale. Sway is judged by its peak over
 * many samples, since a single one could fall where it crosses zero.
 */
#include "Assets/Scripts/MascotLife.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/StepCounter.h"
#include "engine/core/GameObject.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using Mood = MascotMood::Mood;
using Moment = MascotLife::Moment;

TEST(MascotLife, ThePoseFollowsTheMoodTheWalkAndATap) {
  // Over a few seconds: the highest it stands, lifts and sways.
  const auto most = [](Moment m) {
    MascotLife::Pose top{0, 0, 0, 0};
    // Sixty samples, twelve a second. The time given in the Moment is overwritten for each one, so
    // callers may pass 0.
    for (float t = 0; t < 5; t += 1.0F / 12) {
      m.time = t;
      const MascotLife::Pose p = MascotLife::PoseAt(m);
      top.stretch = std::max(top.stretch, p.stretch);
      top.lift = std::max(top.lift, p.lift);
      // Sway goes to both sides, so its size is compared, not its sign.
      top.sway = std::max(top.sway, std::abs(p.sway));
    }
    return top;
  };
  const MascotLife::Pose content = most(Moment{0, Mood::kContent});
  const MascotLife::Pose sad = most(Moment{0, Mood::kSad});
  const MascotLife::Pose walking = most(Moment{0, Mood::kSoSo, true});
  EXPECT_GT(content.stretch, 1.02F) << "it breathes";
  EXPECT_LT(sad.stretch, 1.0F) << "sad, it slumps even at the top of a breath";
  EXPECT_EQ(sad.lift, 0) << "and never hops";
  EXPECT_GT(walking.lift, 0.03F) << "a bob at each step";
  EXPECT_GT(walking.sway, 0.02F);
  // The same mood without the walk sways not at all, so the sway above comes from walking alone.
  EXPECT_EQ(most(Moment{0, Mood::kSoSo}).sway, 0);
  EXPECT_GT(MascotLife::PoseAt(Moment{1, Mood::kSad, false, 0.25F}).lift, 0.15F) << "a tap hops";
}

TEST(MascotLife, BlinksForAFewFramesEveryFewSeconds) {
  int shut = 0;
  int blinks = 0;
  bool was = false;
  for (float t = 0; t < 20; t += 1.0F / 12) {
    const bool now = MascotLife::EyesShutAt(t);
    shut += now ? 1 : 0;
    // Only the change from open to shut counts, so a blink that spans two samples is still one
    // blink.
    blinks += now && !was ? 1 : 0;
    was = now;
  }
  // Four to seven blinks in 20 seconds means one about every three to five seconds.
  EXPECT_GE(blinks, 4);
  EXPECT_LE(blinks, 7);
  EXPECT_LE(shut, blinks * 2) << "a blink is a frame or two";
}

/// The mascot's drawing on its own object, under a staged parent, and a heart beside it.
class MascotLifeTest : public ::testing::Test, public testing::StillHub {
 protected:
  MascotLifeTest() {
    const wp::ObjectRef stage = rt.CreateObject("Mascot");
    const wp::ObjectRef body = rt.CreateObject("Body");
    body->SetParent(stage);
    const wp::ObjectRef heartObject = rt.CreateObject("Heart");
    heartObject->SetParent(stage);
    heartObject->SetActive(false);
    life = body->AddComponent<MascotLife>();
    life->gameLogic = hub;
    life->stepCounter = rt.CreateObject("Pedometer")->AddComponent<StepCounter>();
    life->mood = stage->AddComponent<MascotMood>();
    life->mood->gameLogic = hub;
    life->mood->body = body->AddComponent<wp::SpriteRenderer>();
    const wp::ObjectRef face = rt.CreateObject("Face");
    face->SetParent(body);
    // One renderer serves as both mood layers, which is enough here because these tests never look
    // at the face.
    life->mood->face = life->mood->fading = face->AddComponent<wp::SpriteRenderer>();
    heartObject->AddComponent<wp::SpriteRenderer>();
    life->body = life->mood->body;
    // The height of 4 is what the feet calculations below rely on: at scale 1 and y 0 the feet are
    // at -2.
    life->body->size = wp::Vec2(2, 4);
    life->heart = heartObject->GetComponent<wp::SpriteRenderer>();
    life->touch = body->AddComponent<wp::Collider>();
    hub->Happyness = 150;  // so-so: no idle hops
    rt.StartPhase();
  }
  // Whole frames only, the fraction is dropped: 0.25 seconds is 15 frames and a twelfth of a
  // second is 5.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) rt.Step(1.0 / 60);
  }

  wp::Ref<MascotLife> life;
};

TEST_F(MascotLifeTest, KeepsItsFeetOnTheGroundAndAnswersATapWithAHopAndAHeart) {
  Seconds(1.5F);  // mid-breath
  const wp::GameObject& body = life->gameObject();
  // The position is the centre, so the feet are half the scaled height below it. At a stretch of
  // 1.03 the centre must rise to 0.06 for the feet to stay at 0.06 - 2.06 = -2.
  const float feet = body.localPosition().y - 0.5F * 4 * body.localScale().y;
  EXPECT_GT(body.localScale().y, 1);
  EXPECT_NEAR(feet, -2, 1e-4) << "grown from the feet up";
  EXPECT_FALSE(life->heart->gameObject().activeSelf());

  life->OnTap();
  EXPECT_TRUE(life->heart->gameObject().activeSelf()) << "at once";
  Seconds(0.25F);
  // Measuring the feet again, not the centre, keeps the breath's stretch from passing for a hop.
  EXPECT_GT(body.localPosition().y - 0.5F * 4 * body.localScale().y, feet + 0.5F);
  Seconds(1.5F);
  EXPECT_FALSE(life->heart->gameObject().activeSelf());
}

TEST_F(MascotLifeTest, WalksWhileStepsComeInAndStopsAfter) {
  Seconds(0.5F);
  const auto swayed = [&] { return std::abs(life->gameObject().localPosition().x) > 1e-3F; };
  float most = 0;
  for (int i = 0; i < 30; ++i) {
    // One step every five frames, thirty steps in 2.5 seconds, with the sway sampled after each.
    hub->Steps += 1;
    Seconds(1.0F / 12);
    most = std::max(most, std::abs(life->gameObject().localPosition().x));
  }
  EXPECT_GT(most, 0.02F);
  Seconds(1.5F);
  EXPECT_FALSE(swayed());
}

TEST_F(MascotLifeTest, SetsOffWithAWalksRhythmBeforeAnyStepIsCounted) {
  // Only the counter's flag is set and the hub's Steps stays as it was, so any sway must come from
  // the flag.
  life->stepCounter->walking = true;
  float most = 0;
  for (int i = 0; i < 12; ++i) {
    Seconds(1.0F / 12);
    most = std::max(most, std::abs(life->gameObject().localPosition().x));
  }
  EXPECT_GT(most, 0.02F);
  life->stepCounter->walking = false;
  Seconds(0.5F);
  EXPECT_LT(std::abs(life->gameObject().localPosition().x), 1e-3F);
}

}  // namespace
}  // namespace game
