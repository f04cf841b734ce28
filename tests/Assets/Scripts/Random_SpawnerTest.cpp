/*
 * Runs Random_Spawner frame by frame and checks when it clones its template and where the clones
 * land. The timer grows by each frame's time, whatever the screen; a clone is made once it has
 * reached the interval while the AR screen is up with its view on. Placement is checked against a
 * second generator with the same seed, which must make the same draws in the same order.
 */
#include "Assets/Scripts/Random_Spawner.h"

#include <gtest/gtest.h>

#include <array>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "tests/Assets/Scripts/ArTestScene.h"

namespace game {
namespace {

using namespace ScreenState;

using testing::ArTestScene;

struct SpawnerScene : ArTestScene {
  wp::Ref<Random_Spawner> spawner;

  // The default lifeTime outlasts the spans in which tests count items, so an early item is still
  // there when a later one is expected.
  explicit SpawnerScene(float lifeTime = 5) {
    spawner = rt.CreateObjectWith<Random_Spawner>("Spawner");
    spawner->gameLogic = hub;
    spawner->Trash = MakeTrashTemplate(lifeTime);
    rt.StartPhase();
  }
};

TEST(Random_Spawner, FirstSpawnAsSoonAsTheViewGoesOnThenOneEveryInterval) {
  SpawnerScene s;
  s.hub->arToggle = false;
  for (int i = 0; i < 8; ++i) s.rt.Step(0.25F);  // the timer runs with the view off
  EXPECT_EQ(s.Items(), 0U);
  EXPECT_FLOAT_EQ(s.spawner->timerForTest(), 2.0F);

  // The timer already stands at 2, past the interval of 1, so the very next frame spawns. Had the
  // reset kept the excess, 1.25 would remain and the following frame would spawn again.
  s.hub->arToggle = true;
  s.rt.Step(0.25F);
  EXPECT_EQ(s.Items(), 1U);
  EXPECT_EQ(s.spawner->timerForTest(), 0.0F);  // the excess over the interval is dropped
  // Three quarters of a second is short of the interval; the fourth frame makes it exactly 1,
  // which is enough.
  for (int i = 0; i < 3; ++i) s.rt.Step(0.25F);
  EXPECT_EQ(s.Items(), 1U);
  s.rt.Step(0.25F);
  EXPECT_EQ(s.Items(), 2U);
}

TEST(Random_Spawner, ALongFrameSpawnsOneItemOnly) {
  SpawnerScene s;
  // Three whole intervals fit into 3.5 s, yet one item comes and the timer returns to 0, so the
  // next half second is too short for another.
  s.rt.Step(3.5F);
  EXPECT_EQ(s.Items(), 1U);
  s.rt.Step(0.5F);
  EXPECT_EQ(s.Items(), 1U);
}

TEST(Random_Spawner, AnIntervalOfZeroOrLessSpawnsEveryFrame) {
  for (const float interval : {0.0F, -1.0F}) {
    SpawnerScene s;
    // The timer is never below such an interval, so each frame is due.
    s.spawner->spawnInterval = interval;
    for (int i = 0; i < 3; ++i) s.rt.Step(0.01F);
    EXPECT_EQ(s.Items(), 3U) << interval;
  }
}

TEST(Random_Spawner, SpawnsOnlyOnTheArScreenWithTheViewOn) {
  struct Case {
    int state;
    bool view;
    std::size_t items;
  };
  for (const Case c : {Case{kAR, true, 1}, Case{kAR, false, 0}, Case{kHome, true, 0},
                       Case{kSteps, true, 0}, Case{kExplore, true, 0}, Case{kCredits, true, 0}}) {
    ArTestScene s(false);
    // The spawner runs before the hub, which would clear the view outside the AR screen.
    const auto spawner = s.rt.CreateObjectWith<Random_Spawner>("Spawner");
    s.hub = s.MakeHub();
    spawner->gameLogic = s.hub;
    spawner->Trash = s.MakeTrashTemplate();
    // Makes the first frame due, so a count of 0 can only come from the state or the view.
    spawner->spawnInterval = 0;
    s.hub->gameState = c.state;
    s.hub->arToggle = c.view;
    s.rt.StartPhase();
    s.rt.Step(0.1F);
    EXPECT_EQ(s.Items(), c.items) << "state " << c.state << " view " << c.view;
  }
}

TEST(Random_Spawner, EachItemTakesTheFiveDrawsInOrderInsideTheBox) {
  // A lifeTime of 0 keeps the scene small: each item goes one frame after its spawn.
  SpawnerScene s(0);
  s.spawner->spawnInterval = 0;
  // Seeded after the start phase, so both generators stand at the same point when the first frame
  // draws.
  s.rt.random().Seed(99);
  wp::Random mirror(99);
  for (int i = 0; i < 300; ++i) {
    s.rt.Step(0.02F);
    const auto items = s.rt.scene().LiveComponents(TrashBehavior::StaticClass());
    ASSERT_FALSE(items.empty());
    // The newest item is last; the one from the frame before may still be in the list.
    const wp::GameObject& item = items.back()->gameObject();

    const float x = mirror.Range(-10, 0);
    const float y = mirror.Range(-6, 3);
    // One statement each: the order of arguments in a call is not fixed.
    const float angleX = mirror.Range(0, 360);
    const float angleY = mirror.Range(0, 360);
    const float angleZ = mirror.Range(0, 360);
    const wp::Vec3 angles(angleX, angleY, angleZ);
    // Equal draws give equal floats, so no tolerance is needed. The depth of -7 is fixed and uses
    // no draw.
    ASSERT_EQ(item.position(), wp::Vec3(x, y, -7)) << i;
    ASSERT_EQ(item.rotation(), wp::QuatFromEuler(angles)) << i;
    ASSERT_TRUE(x >= -10 && x <= 0 && y >= -6 && y <= 3) << x << ", " << y;
    for (int a = 0; a < 3; ++a) ASSERT_TRUE(angles[a] >= 0 && angles[a] <= 360) << angles[a];
    ASSERT_EQ(item.parent().id(), wp::Id{});  // cloned at the top level
  }
  // Both ends of every range are draws of the source.
  const std::array<std::array<float, 2>, 3> ranges{{{-10, 0}, {-6, 3}, {0, 360}}};
  // 300 random draws would hardly ever hit an end exactly, so the lowest and highest steps are
  // asked for directly.
  for (const auto& [lo, hi] : ranges) {
    EXPECT_EQ(wp::Random::AtStep(lo, hi, 0), lo);
    EXPECT_EQ(wp::Random::AtStep(lo, hi, wp::Random::kSteps), hi);
  }
}

TEST(Random_Spawner, WithoutTemplateEveryDueSpawnFailsAfterTheDrawsAndKeepsTheTimer) {
  SpawnerScene s;
  s.spawner->Trash = {};
  s.rt.random().Seed(5);
  wp::Random mirror(5);
  for (int frame = 1; frame <= 3; ++frame) {
    s.rt.Step(1.0F);
    // The timer goes back to 0 only after a successful clone, so it climbs 1, 2, 3 and each frame
    // tries again.
    EXPECT_FLOAT_EQ(s.spawner->timerForTest(), static_cast<float>(frame));
  }
  EXPECT_EQ(s.Errors("Random_Spawner on 'Spawner': frame step failed"), 3);
  // Fifteen draws bring the mirror level. The bounds passed here do not matter, since a draw
  // advances the generator by the same amount for any range.
  for (int draw = 0; draw < 3 * 5; ++draw) (void)mirror.Range(0, 1);
  EXPECT_EQ(s.rt.random().Range(0, 1), mirror.Range(0, 1));  // five draws per failed spawn
}

TEST(Random_Spawner, WithoutGameLogicTheTimerStillRuns) {
  SpawnerScene s;
  s.spawner->gameLogic = {};
  s.rt.Step(0.5F);
  s.rt.Step(0.75F);
  // Time is added before the hub is needed. The first frame fails at 0.5, before a spawn is due,
  // so the hub is looked at in every frame.
  EXPECT_FLOAT_EQ(s.spawner->timerForTest(), 1.25F);
  EXPECT_EQ(s.Items(), 0U);
  EXPECT_EQ(s.Errors("Random_Spawner on 'Spawner': frame step failed"), 2);
}

}  // namespace
}  // namespace game
