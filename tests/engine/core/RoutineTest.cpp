/*
 * Checks when routines run, end and are released. StartRoutine runs the first step at once, and
 * each later Step of the runtime runs one more after the updates. A routine ends by finishing, by
 * being stopped through its id or by losing its owner. Most tests use a coroutine that counts its
 * steps in a probe, so the probe's value tells how far it got.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Probe.h"

namespace wp {
namespace {

using test::AddProbe;
using test::Probe;
using Journal = std::vector<std::string>;

/// Notes each step and waits for the next frame, `steps` times in all.
Routine Counting(Ref<Probe> probe, int steps) {
  for (int i = 0; i < steps; ++i) {
    ++probe->value;
    probe->Note("routine");
    // No yield follows the last step, so the routine finishes within it: three steps need the
    // start and two more frames, not three.
    if (i + 1 < steps) co_yield NextFrame{};
  }
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : owner(AddProbe(rt.CreateObject("Owner"), "owner", &journal)) {}

  Runtime rt;
  Journal journal;
  Ref<Probe> owner;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrameAfterTheUpdates) {
  RoutineId id = 0;
  owner->onUpdate = [&](Probe& self) {
    if (rt.frameCount() == 1) id = rt.StartRoutine(self, Counting(owner, 3));
  };
  // Created after the owner, so its update shows whether the routine's first step ran inside the
  // owner's update or later.
  AddProbe(rt.CreateObject("After"), "after", &journal);
  rt.StartPhase();
  journal.clear();

  rt.Step(0.1F);
  EXPECT_EQ(journal, (Journal{"owner:update", "owner:routine", "after:update"}))
      << "not stepped a second time in the frame it was started";
  EXPECT_TRUE(rt.IsRoutineRunning(id));

  journal.clear();
  rt.Step(0.1F);
  EXPECT_EQ(journal, (Journal{"owner:update", "after:update", "owner:routine"}));

  // This frame runs the third and last step; the one after it shows that a finished routine is not
  // stepped again.
  rt.Step(0.1F);
  rt.Step(0.1F);
  EXPECT_EQ(owner->value, 3);
  EXPECT_FALSE(rt.IsRoutineRunning(id));
  EXPECT_EQ(rt.runningRoutines(), 0U);
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepGetsNoId) {
  // An id of 0 stands for no running routine.
  EXPECT_EQ(rt.StartRoutine(*owner, Counting(owner, 1)), 0U);
  EXPECT_EQ(owner->value, 1);
  EXPECT_EQ(rt.runningRoutines(), 0U);
}

TEST_F(RoutineTest, StopRoutineEndsItBeforeItsNextStep) {
  rt.StartPhase();
  // The first step has already run when this returns, which is why the value is 1 and not 0 at the
  // end.
  const RoutineId id = rt.StartRoutine(*owner, Counting(owner, 10));

  rt.StopRoutine(id);
  rt.StopRoutine(id + 100);  // unknown ids are ignored

  EXPECT_FALSE(rt.IsRoutineRunning(id));
  EXPECT_EQ(rt.runningRoutines(), 0U);
  rt.Step(0.1F);
  rt.Step(0.1F);
  EXPECT_EQ(owner->value, 1);
}

/// Stops itself by id in its second step; notes whether it was destroyed while still running.
class SelfStopping final : public FrameRoutine {
 public:
  SelfStopping(Runtime& rt, bool& destroyed, bool& destroyedWhileRunning)
      : rt_(&rt), destroyed_(&destroyed), destroyedWhileRunning_(&destroyedWhileRunning) {}
  ~SelfStopping() override { *destroyed_ = true; }
  // A copy's destructor would set the flag too and look like an early release.
  SelfStopping(const SelfStopping&) = delete;
  SelfStopping& operator=(const SelfStopping&) = delete;

  RoutineId id = 0;

  bool MoveNext() override {
    if (++steps_ == 2) {
      rt_->StopRoutine(id);
      *destroyedWhileRunning_ = *destroyed_;
    }
    // Still asks for more steps, so only the stop can end it.
    return true;
  }

 private:
  Runtime* rt_;
  bool* destroyed_;
  bool* destroyedWhileRunning_;
  int steps_ = 0;
};

TEST_F(RoutineTest, ARoutineMayStopItselfInItsOwnStep) {
  bool destroyed = false;
  bool destroyedWhileRunning = false;
  rt.StartPhase();
  auto routine = std::make_unique<SelfStopping>(rt, destroyed, destroyedWhileRunning);
  // Ownership moves into the runtime, but the id is known only after StartRoutine returns. Setting
  // it then is early enough, since the first step doesn't use it.
  SelfStopping* raw = routine.get();
  const RoutineId id = rt.StartRoutine(*owner, std::move(routine));
  raw->id = id;

  rt.Step(0.1F);

  EXPECT_FALSE(destroyedWhileRunning);
  EXPECT_TRUE(destroyed) << "released once the routine pass is over";
  EXPECT_FALSE(rt.IsRoutineRunning(id));
  EXPECT_EQ(rt.runningRoutines(), 0U);
}

TEST_F(RoutineTest, ARoutineWhoseOwnerIsRemovedStops) {
  rt.StartPhase();
  const RoutineId id = rt.StartRoutine(*owner, Counting(owner, 10));
  const Ref<Probe> counter = AddProbe(rt.CreateObject("Other"), "counter", &journal);
  rt.StartRoutine(*counter, Counting(counter, 10));

  rt.Destroy(owner.object());
  rt.Step(0.1F);  // the owner goes at the end of this frame, after its routine stepped
  rt.Step(0.1F);

  EXPECT_FALSE(rt.IsRoutineRunning(id));
  EXPECT_EQ(rt.runningRoutines(), 1U);
  // One step at the start and one in each of the two frames: the other owner's removal costs this
  // routine nothing.
  EXPECT_EQ(counter->value, 3);
}

TEST(FrameRoutineTest, ResetIsNotSupportedAndCurrentIsNothing) {
  Runtime rt;
  const Ref<Probe> probe = rt.CreateObject("P")->AddComponent<Probe>();
  // Driven by hand, without the runtime. Creating the coroutine runs none of its body: the first
  // MoveNext runs step one and the second runs step two to the end.
  Routine routine = Counting(probe, 2);
  EXPECT_TRUE(routine.MoveNext());
  EXPECT_EQ(routine.Current(), nullptr);
  EXPECT_THROW(routine.Reset(), NotSupportedError);
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(routine.finished());
  EXPECT_FALSE(routine.MoveNext()) << "a finished routine stays finished";
}

}  // namespace
}  // namespace wp
