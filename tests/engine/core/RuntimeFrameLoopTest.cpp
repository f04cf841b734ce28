/*
 * Pins down when the runtime starts and updates components, mostly by comparing the whole journal,
 * so a missing, extra or misplaced call fails the test. StartPhase comes first and each Step is
 * then one frame. Probe hooks create, move or switch objects in the middle of a pass, often using
 * frameCount() to act in one chosen frame. A separate test at the end checks that pausing writes
 * the preferences to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/SimRunner.h"

namespace wp {
namespace {

using test::AddProbe;
using test::Probe;
using Journal = std::vector<std::string>;

class RuntimeFrameLoopTest : public ::testing::Test {
 protected:
  // The name serves as both object name and journal tag. Calls to this also fix the creation
  // order, and with it the update order that the tests expect.
  Ref<Probe> Add(const std::string& name, ObjectRef parent = {}) {
    return AddProbe(rt.scene().CreateObject(name, parent), name, &journal);
  }

  Runtime rt;
  Journal journal;
};

TEST_F(RuntimeFrameLoopTest, StartsOnceThenUpdatesInCreationOrder) {
  // Creation order of the components, not of the objects or the tree, sets the order.
  const ObjectRef first = rt.CreateObject("First");
  // The second object gets its component first, and the child's comes before its parent's, so
  // ordering by object or by tree would give a different journal from b, c, a.
  const ObjectRef second = rt.CreateObject("Second");
  AddProbe(second, "b", &journal);
  AddProbe(rt.scene().CreateObject("Child", first), "c", &journal);
  AddProbe(first, "a", &journal);

  rt.StartPhase();
  rt.Step(0.1F);
  rt.Step(0.1F);

  EXPECT_EQ(journal, (Journal{"b:start", "c:start", "a:start", "b:update", "c:update", "a:update",
                              "b:update", "c:update", "a:update"}));
}

TEST_F(RuntimeFrameLoopTest, UpdatesOnlyWhileLive) {
  const Ref<Probe> parent = Add("Parent");
  const Ref<Probe> child = Add("Child", parent.object());
  rt.StartPhase();
  rt.Step(0.1F);

  // Only the parent is switched off. The child keeps its own flag but is no longer active in the
  // hierarchy, and that is what stops its updates.
  parent.object()->SetActive(false);
  rt.Step(0.1F);
  rt.Step(0.1F);

  EXPECT_EQ(parent->updates, 1);
  EXPECT_EQ(child->updates, 1);
  EXPECT_TRUE(child.object()->activeSelf());
  EXPECT_FALSE(child.object()->activeInHierarchy());

  parent.object()->SetActive(true);
  rt.Step(0.1F);
  // Coming back to life resumes updates without a second start.
  EXPECT_EQ(child->updates, 2);
  EXPECT_EQ(child->starts, 1);
}

TEST_F(RuntimeFrameLoopTest, AnObjectActivatedLaterStartsThenBeforeItsFirstUpdate) {
  // One switched on by a component that runs before it, one by a component that runs after.
  const Ref<Probe> early = Add("Early");
  const Ref<Probe> sleeperA = Add("SleeperA");
  const Ref<Probe> sleeperB = Add("SleeperB");
  const Ref<Probe> late = Add("Late");
  sleeperA.object()->SetActive(false);
  sleeperB.object()->SetActive(false);
  early->onUpdate = [&](Probe&) {
    // The count is already 1 inside the first Step, so this acts during the second.
    if (rt.frameCount() == 2) sleeperA.object()->SetActive(true);
  };
  late->onUpdate = [&](Probe&) {
    if (rt.frameCount() == 2) sleeperB.object()->SetActive(true);
  };
  rt.StartPhase();
  rt.Step(0.1F);
  // Objects that were inactive in the start phase are not started by it, nor by a frame in which
  // they stay inactive.
  EXPECT_EQ(sleeperA->starts + sleeperB->starts, 0);
  journal.clear();

  rt.Step(0.1F);
  rt.Step(0.1F);

  // SleeperA lies behind Early in the order, so the running pass still reaches it and it starts
  // and updates in that frame. SleeperB lies before Late and has been passed by, so its start and
  // first update come ahead of and within the next frame's updates.
  EXPECT_EQ(journal, (Journal{"Early:update", "SleeperA:start", "SleeperA:update", "Late:update",
                              "SleeperB:start", "Early:update", "SleeperA:update",
                              "SleeperB:update", "Late:update"}));
}

TEST_F(RuntimeFrameLoopTest, AStartThatDeactivatesItsObjectKeepsItFromUpdating) {
  const Ref<Probe> switcher = Add("Switcher");
  const Ref<Probe> sleeper = Add("Sleeper");
  sleeper.object()->SetActive(false);
  switcher->onUpdate = [&](Probe&) { sleeper.object()->SetActive(true); };
  // The sleeper is reached in the same frame that switches it on, so whether it is live has to be
  // looked at again between its start and its update.
  sleeper->onStart = [](Probe& self) { self.object()->SetActive(false); };
  rt.StartPhase();

  rt.Step(0.1F);

  EXPECT_EQ(sleeper->starts, 1);
  EXPECT_EQ(sleeper->updates, 0);
}

TEST_F(RuntimeFrameLoopTest, ComponentsCreatedDuringAFrameStartNextFrame) {
  const Ref<Probe> maker = Add("Maker");
  maker->onUpdate = [&](Probe&) {
    // Limited to the first frame, or each further frame would make another probe.
    if (rt.frameCount() == 1) Add("Made");
  };
  rt.StartPhase();
  rt.Step(0.1F);
  // Unlike an existing object that is switched on, a component created during the pass is not
  // picked up by that pass, though it would come after Maker.
  EXPECT_EQ(journal, (Journal{"Maker:start", "Maker:update"}));

  rt.Step(0.1F);
  EXPECT_EQ(journal,
            (Journal{"Maker:start", "Maker:update", "Made:start", "Maker:update", "Made:update"}))
      << "the starts of a frame run before its updates";
}

TEST_F(RuntimeFrameLoopTest, StartPhaseAlsoStartsWhatStartsCreate) {
  const Ref<Probe> maker = Add("Maker");
  maker->onStart = [&](Probe&) {
    const Ref<Probe> made = Add("Made");
    // A second level of creation, so a start phase that made just one extra pass would miss the
    // last probe.
    made->onStart = [&](Probe&) { Add("MadeByMade"); };
  };

  rt.StartPhase();

  EXPECT_EQ(journal, (Journal{"Maker:start", "Made:start", "MadeByMade:start"}));
}

TEST_F(RuntimeFrameLoopTest, StartPhaseAlsoStartsWhatStartsSwitchOn) {
  // The sleeper comes first, so the pass has gone by it when the waker switches it on.
  const Ref<Probe> sleeper = Add("Sleeper");
  sleeper.object()->SetActive(false);
  const Ref<Probe> waker = Add("Waker");
  waker->onStart = [&](Probe&) { sleeper.object()->SetActive(true); };

  rt.StartPhase();

  // The waker's start must lead to another look at components already passed over, still within
  // StartPhase.
  EXPECT_EQ(journal, (Journal{"Waker:start", "Sleeper:start"}));
}

TEST_F(RuntimeFrameLoopTest, AComponentMovedUnderAnInactiveObjectStopsAtOnce) {
  const Ref<Probe> mover = Add("Mover");
  const Ref<Probe> moved = Add("Moved");
  const ObjectRef asleep = rt.CreateObject("Asleep");
  asleep->SetActive(false);
  mover->onUpdate = [&](Probe&) {
    // Mover runs before Moved, so the new parent takes effect within the same pass and Moved has
    // no update in frame 2.
    if (rt.frameCount() == 2) moved.object()->SetParent(asleep);
    if (rt.frameCount() == 3) asleep->SetActive(true);
  };
  rt.StartPhase();
  rt.Step(0.1F);
  journal.clear();

  rt.Step(0.1F);
  rt.Step(0.1F);

  // Frame 2 gives Mover alone; frame 3 wakes the parent before Moved's turn, so it updates at
  // once. It started in the start phase, so no second start appears.
  EXPECT_EQ(journal, (Journal{"Mover:update", "Mover:update", "Moved:update"}));
}

TEST_F(RuntimeFrameLoopTest, ComponentsWithNoFrameStepOfTheirOwnLeaveTheOthersInOrder) {
  // Markers have the default frame step; once the loop has seen that, it passes them by.
  const ObjectRef idle = rt.CreateObject("Idle");
  idle->AddComponent<test::Marker>();
  Add("A");
  const ObjectRef second = rt.CreateObject("Second");
  second->AddComponent<test::Marker>();
  const Ref<Probe> b = Add("B", second);
  b->onUpdate = [&](Probe&) {
    // Adds a component without a frame step while the pass is running, to show that neither this
    // nor passing Markers by disturbs the order of A and B.
    if (rt.frameCount() == 2) second->AddComponent<test::Marker>();
  };
  rt.StartPhase();
  journal.clear();

  rt.Step(0.1F);
  rt.Step(0.1F);
  rt.Step(0.1F);

  EXPECT_EQ(journal,
            (Journal{"A:update", "B:update", "A:update", "B:update", "A:update", "B:update"}));
}

/// A frame step that calls the default one first, as an override often does.
class CallsTheBase : public Component {
  WP_REFLECTED_CLASS()
 public:
  int updates = 0;
  void Update() override {
    // Running the default step from an override must not make the loop take the class for one
    // without a step.
    Component::Update();
    ++updates;
  }
};

/// Inherits its frame step from the class above it.
class InheritsAStep final : public CallsTheBase {
  // Has no Update of its own, so its frameStep flag can be true only if the override in the base
  // class is taken into account.
  WP_REFLECTED_CLASS()
};

const ClassInfo& CallsTheBase::StaticClass() {
  static const ClassInfo info = ClassBuilder<CallsTheBase>("CallsTheBase").Build();
  return info;
}

const ClassInfo& InheritsAStep::StaticClass() {
  static const ClassInfo info = ClassBuilder<InheritsAStep>("InheritsAStep").Build();
  return info;
}

TEST_F(RuntimeFrameLoopTest, AClassHasAFrameStepWhenItOrAClassAboveItOverridesUpdate) {
  EXPECT_FALSE(test::Marker::StaticClass().frameStep);
  EXPECT_TRUE(Probe::StaticClass().frameStep);
  EXPECT_TRUE(CallsTheBase::StaticClass().frameStep);
  EXPECT_TRUE(InheritsAStep::StaticClass().frameStep);
}

TEST_F(RuntimeFrameLoopTest, AFrameStepThatCallsTheDefaultOneRunsEveryFrame) {
  const Ref<CallsTheBase> own = rt.CreateObjectWith<CallsTheBase>("Own");
  const Ref<InheritsAStep> inherited = rt.CreateObjectWith<InheritsAStep>("Inherited");
  rt.StartPhase();
  // Several frames are needed: a component passed by after its first call would stop at 1 instead
  // of 10.
  for (int frame = 0; frame < 10; ++frame) rt.Step(0.1);

  EXPECT_EQ(own->updates, 10);
  EXPECT_EQ(inherited->updates, 10);
}

}  // namespace
}  // namespace wp

namespace wp {
namespace {

TEST(RuntimePause, GoingToTheBackgroundSavesTheStoreAtOnce) {
  Runtime rt;
  const std::filesystem::path file =
      std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json";
  rt.SetPrefs(std::make_unique<PreferenceStore>(file, rt.log()));
  rt.prefs().SetInt("DailySteps", 7);
  rt.Pause();
  EXPECT_TRUE(rt.paused());
  // Read while the runtime is still alive, so a save made on destruction could not make this pass.
  std::ifstream saved(file);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  // Matches the exact spacing of the written JSON, with one space after the colon.
  EXPECT_NE(text.find("\"DailySteps\": 7"), std::string::npos) << text;
  rt.Resume();
  EXPECT_FALSE(rt.paused());
}

}  // namespace
}  // namespace wp
