#include "Assets/Scripts/TrashBehavior.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/ScreenState.h"
#include "tests/Assets/Scripts/ArTestScene.h"

namespace game {
namespace {

using namespace ScreenState;

using testing::ArTestScene;

struct ItemScene : ArTestScene {
  wp::ObjectRef item;

  explicit ItemScene(float lifeTime = 5, bool withHub = true) : ArTestScene(withHub) {
    const wp::TemplateRef trash = MakeTrashTemplate(lifeTime);
    rt.StartPhase();
    item = rt.Instantiate(trash, wp::Vec3(-3, 1, -7), wp::Quat(1, 0, 0, 0));
  }
};

TEST(TrashBehavior, ATapPaysTenRPointsAndFiveUnclampedBlueThenTheItemGoes) {
  ItemScene s;
  s.rt.Step(0.1F);  // the item starts and finds the hub
  s.hub->RPoints = 40;
  s.hub->blue = 98;

  s.rt.Tap(s.item);
  EXPECT_EQ(s.hub->RPoints, 50);
  EXPECT_FLOAT_EQ(s.hub->blue, 103);  // the hub clamps at its own frame step
  EXPECT_TRUE(s.item.IsValid());      // removal waits for the end of the frame

  s.rt.Step(0.1F);
  EXPECT_FLOAT_EQ(s.hub->blue, 100);
  EXPECT_EQ(s.hub->RPoints, 50);
  EXPECT_FALSE(s.item.IsValid());
}

TEST(TrashBehavior, GoesAtItsFirstFrameStepWithTheViewOff) {
  ItemScene s;
  s.rt.Step(0.1F);
  s.hub->gameState = kSteps;  // leaving the AR screen clears the view
  s.rt.Step(0.1F);
  EXPECT_FALSE(s.hub->arToggle);
  EXPECT_FALSE(s.item.IsValid());
}

TEST(TrashBehavior, GoesAtTheEndOfItsLifeTimeCountedFromItsStart) {
  ItemScene s(5);
  s.rt.Step(0.5F);                                        // starts at 0.5 s: due at 5.5 s
  s.item->GetComponent<TrashBehavior>()->lifeTime = 100;  // does not move the removal
  for (int i = 0; i < 9; ++i) s.rt.Step(0.5F);
  EXPECT_TRUE(s.item.IsValid());
  s.rt.Step(0.5F);
  EXPECT_FALSE(s.item.IsValid());
}

TEST(TrashBehavior, ALifeTimeOfZeroOrLessEndsTheFrameItStartsIn) {
  for (const float lifeTime : {0.0F, -2.0F}) {
    ItemScene s(lifeTime);
    s.rt.Step(0.1F);
    EXPECT_FALSE(s.item.IsValid()) << lifeTime;
  }
}

TEST(TrashBehavior, WithoutGameLogicFramesAndTapsFailAndOnlyTheLifeTimeRemovesIt) {
  ItemScene s(1, false);
  s.rt.Step(0.25F);
  s.rt.Tap(s.item);
  s.rt.Step(0.25F);
  EXPECT_TRUE(s.item.IsValid());
  EXPECT_EQ(s.Errors("TrashBehavior on 'Trash': frame step failed"), 2);
  EXPECT_EQ(s.Errors("TrashBehavior on 'Trash': tap failed"), 1);
  for (int i = 0; i < 3; ++i) s.rt.Step(0.25F);  // 1.25 s: due at 0.25 + 1
  EXPECT_FALSE(s.item.IsValid());
}

}  // namespace
}  // namespace game
