/*
 * Follows handles to objects and components through removal: at once, at the end of a frame, after
 * a delay and after their slot has been used again. A handle whose target is gone can still be
 * asked whether it is valid, but reaching through it throws MissingReferenceError. The tests that
 * remove by frame call StartPhase first and then advance the runtime with Step.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Probe.h"

namespace wp {
namespace {

using test::Probe;

class RefTest : public ::testing::Test {
 protected:
  Runtime rt;
};

TEST_F(RefTest, DestroyNowKillsTheObjectItsChildrenAndTheirComponents) {
  const ObjectRef parent = rt.CreateObject("Parent");
  const ObjectRef child = rt.scene().CreateObject("Child", parent);
  const Ref<Probe> onChild = child->AddComponent<Probe>();
  const ObjectRef other = rt.CreateObject("Other");

  rt.scene().DestroyNow(parent.id());

  EXPECT_FALSE(parent.IsValid());
  EXPECT_FALSE(child.IsValid());
  EXPECT_FALSE(onChild.IsValid());
  // Asking a dead component for its object does not throw; it gives a handle that is invalid too.
  EXPECT_FALSE(onChild.object().IsValid());
  EXPECT_TRUE(other.IsValid());
  EXPECT_THROW((void)*parent, MissingReferenceError);
  EXPECT_THROW((void)onChild->value, MissingReferenceError);
  EXPECT_EQ(rt.scene().objectCount(), 1U);
}

TEST_F(RefTest, DestroyWaitsForTheEndOfTheFrame) {
  std::vector<std::string> journal;
  const ObjectRef doomed = rt.CreateObject("Doomed");
  const Ref<Probe> remover = test::AddProbe(rt.CreateObject("Remover"), "remover", &journal);
  // The watcher is created after the remover and so updates after it, in time to see whether the
  // doomed object outlives the Destroy call within the same frame.
  const Ref<Probe> watcher = test::AddProbe(rt.CreateObject("Watcher"), "watcher", &journal);
  remover->onUpdate = [&](Probe&) {
    if (rt.frameCount() == 1) rt.Destroy(doomed);
  };
  bool seenAliveAfterDestroy = false;
  watcher->onUpdate = [&](Probe&) {
    if (rt.frameCount() == 1) seenAliveAfterDestroy = doomed.IsValid();
  };
  rt.StartPhase();

  rt.Step(0.1F);

  EXPECT_TRUE(seenAliveAfterDestroy);
  EXPECT_FALSE(doomed.IsValid());
}

TEST_F(RefTest, DestroyWithADelayRemovesInTheFrameTheDelayRunsOut) {
  const ObjectRef doomed = rt.CreateObject("Doomed");
  rt.StartPhase();
  rt.Destroy(doomed, 0.5F);

  // 0.25 and 0.5 are exact in binary, so the two steps add up to the delay without rounding.
  rt.Step(0.25F);
  EXPECT_TRUE(doomed.IsValid());
  rt.Step(0.25F);
  EXPECT_FALSE(doomed.IsValid());
}

TEST_F(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
  const ObjectRef first = rt.CreateObject("First");
  const Ref<Probe> firstProbe = first->AddComponent<Probe>();
  rt.scene().DestroyNow(first.id());

  const ObjectRef second = rt.CreateObject("Second");
  const Ref<Probe> secondProbe = second->AddComponent<Probe>();

  // The rest proves something only if the slots really were reused. With equal indices, the old
  // handles must be told apart by something other than the index.
  ASSERT_EQ(second.id().index, first.id().index);
  ASSERT_EQ(secondProbe.id().index, firstProbe.id().index);
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(firstProbe.IsValid());
  EXPECT_THROW((void)first->name(), MissingReferenceError);
  EXPECT_THROW((void)firstProbe->value, MissingReferenceError);
  EXPECT_EQ(second->name(), "Second");
}

TEST_F(RefTest, EmptyHandlesThrow) {
  const ObjectRef object;
  const Ref<Probe> component;
  EXPECT_FALSE(object.IsValid());
  EXPECT_FALSE(component.IsValid());
  EXPECT_THROW((void)*object, MissingReferenceError);
  EXPECT_THROW((void)component->value, MissingReferenceError);
  // Destroying through an empty handle is an error, not a silent no-op.
  EXPECT_THROW(rt.Destroy(object), MissingReferenceError);
}

}  // namespace
}  // namespace wp
