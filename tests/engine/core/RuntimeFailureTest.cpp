/*
 * Makes components throw at the points where the runtime calls them, and checks that each failure
 * turns into a logged error while the other components are still called. Tests build a fresh
 * World, set a throwing hook, routine or dead reference, then step the runtime or press the
 * button. What happened is read back from the collected log, the shared journal and the probes'
 * counters. The case table feeds one parameterized test; the tests after it cover repeated frames
 * and the exact text of the error lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "tests/engine/core/Probe.h"

namespace wp {
namespace {

using test::AddProbe;
using test::Marker;
using test::Probe;
using Journal = std::vector<std::string>;

/// Does one piece of work, then throws: the work must stay done.
void WorkThenThrow(Probe& self) {
  // The increment comes before the throw, so a value of 1 afterwards shows both that the hook ran
  // and that nothing rolled it back.
  self.value += 1;
  throw std::runtime_error("boom");
}

/// Works once per step and throws in step `failAt`.
Routine WorkThenThrowAt(Ref<Probe> probe, int failAt) {
  // The loop has no end of its own: the routine stops only by throwing. With failAt 2 the first
  // step leaves value at 1 and suspends, and the second makes it 2 and throws; with 99 it is still
  // suspended when these tests end.
  for (int step = 1;; ++step) {
    probe->value += 1;
    probe->Note("routine");
    // Tested after the work and before the yield, so the failing step is counted and noted too.
    if (step == failAt) throw std::runtime_error("boom");
    co_yield NextFrame{};
  }
}

/// A faulty probe and a bystander on "Root/Faulty", both noting into one journal.
struct World {
  World() {
    // Attached before any object exists, so errors from the whole life of the scene are collected.
    rt.log().AddSink(log.AsSink());
    const ObjectRef root = rt.CreateObject("Root");
    const ObjectRef object = rt.scene().CreateObject("Faulty", root);
    faulty = AddProbe(object, "faulty", &journal);
    // Added after the faulty probe and to the same object, so its turn comes second: a journal
    // line from it shows that the throw did not end the pass.
    bystander = AddProbe(object, "bystander", &journal);
    // The button sits on an object of its own, which lets an error line tell the button's path
    // from the probe's.
    button = rt.CreateObject("Panel")->AddComponent<Button>();
  }

  // Takes error entries alone, so lines of other levels cannot upset the counts in the tests.
  [[nodiscard]] std::vector<LogEntry> Errors() const {
    std::vector<LogEntry> errors;
    for (const LogEntry& e : log.entries()) {
      if (e.level == LogLevel::kError) errors.push_back(e);
    }
    return errors;
  }
  // Bindings are appended in call order, which the tests rely on for who is invoked second and for
  // the index in "onClick[1]". The argument 0 makes Poke add nothing, so a change in value comes
  // from the hook alone.
  void Bind(const Ref<Probe>& target) const {
    button->bindings.push_back(
        ButtonBinding{target, Probe::StaticClass().FindOperation("Poke"), OpArg{0}});
  }

  Runtime rt;
  LogCollector log;
  Journal journal;
  Ref<Probe> faulty;
  Ref<Probe> bystander;
  Ref<Button> button;
};

struct FailureCase {
  const char* name;
  /// Makes the faulty probe fail at the entry point and calls it, with the bystander after it.
  void (*run)(World&);
  /// What the error line names besides the fault's text.
  const char* owner;
  // Expected between ": " and " failed" in the error line, as in ": frame step failed".
  const char* entry;
  /// The journal line that shows the bystander was still called.
  const char* bystanderCall;
};

const FailureCase kFailureCases[] = {
    {"Start",
     [](World& w) {
       w.faulty->onStart = WorkThenThrow;
       w.rt.StartPhase();
     },
     "Probe on 'Root/Faulty'", "start", "bystander:start"},
    {"Update",
     [](World& w) {
       w.faulty->onUpdate = WorkThenThrow;
       w.rt.StartPhase();
       w.rt.Step(0.1F);
     },
     "Probe on 'Root/Faulty'", "frame step", "bystander:update"},
    {"Operation",
     [](World& w) {
       w.faulty->onPoke = WorkThenThrow;
       // The second Invoke is reached only if the first one returns instead of letting the
       // exception out.
       w.rt.Invoke(*w.faulty, *Probe::StaticClass().FindOperation("Poke"), OpArg{0});
       w.rt.Invoke(*w.bystander, *Probe::StaticClass().FindOperation("Poke"), OpArg{0});
     },
     "Probe on 'Root/Faulty'", "Poke", "bystander:poke"},
    {"ButtonBinding",
     [](World& w) {
       w.faulty->onPoke = WorkThenThrow;
       w.Bind(w.faulty);
       w.Bind(w.bystander);
       w.button->Press();
     },
     "Probe on 'Root/Faulty'", "Poke", "bystander:poke"},
    {"ButtonBindingToARemovedTarget",
     [](World& w) {
       const Ref<Probe> gone = w.rt.CreateObject("Gone")->AddComponent<Probe>();
       // Removed before it is bound, so there is no live component to name and the error is put
       // down to the button.
       w.rt.scene().DestroyNow(gone.object().id());
       w.Bind(gone);
       w.Bind(w.bystander);
       w.button->Press();
     },
     "Button on 'Panel'", "click", "bystander:poke"},
    {"ButtonListener",
     [](World& w) {
       Probe* faulty = &*w.faulty;
       Probe* bystander = &*w.bystander;
       // The first argument is the component that owns the listener; the error line names this
       // owner and not the button that was pressed.
       w.button->AddListener(*faulty, [faulty] { WorkThenThrow(*faulty); });
       w.button->AddListener(*bystander, [bystander] { bystander->Note("listener"); });
       w.button->Press();
     },
     "Probe on 'Root/Faulty'", "click listener", "bystander:listener"},
    {"Tap",
     [](World& w) {
       w.faulty->onTap = WorkThenThrow;
       w.rt.Tap(w.faulty.object());
     },
     "Probe on 'Root/Faulty'", "tap", "bystander:tap"},
    {"FirstRoutineStep",
     [](World& w) {
       // A routine runs its first step inside StartRoutine. Failing there, it yields the id 0
       // instead of a running routine's.
       EXPECT_EQ(w.rt.StartRoutine(*w.faulty, WorkThenThrowAt(w.faulty, 1)), 0U);
       w.rt.StartRoutine(*w.bystander, WorkThenThrowAt(w.bystander, 99));
     },
     "Probe on 'Root/Faulty'", "routine", "bystander:routine"},
    {"LaterRoutineStep",
     [](World& w) {
       w.rt.StartPhase();
       // The first of the two steps has already run when this returns, leaving value at 1; after
       // the reset below, the failing second step brings it back to exactly 1.
       w.rt.StartRoutine(*w.faulty, WorkThenThrowAt(w.faulty, 2));
       w.faulty->value = 0;  // count the failing step alone
       w.rt.StartRoutine(*w.bystander, WorkThenThrowAt(w.bystander, 99));
       // Drops the note from the bystander's first step, so the one looked for later must come
       // from the frame.
       w.journal.clear();
       w.rt.Step(0.1F);
     },
     "Probe on 'Root/Faulty'", "routine", "bystander:routine"},
};

class FailureModelTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureModelTest, LogsOnceNamingClassPathAndEntryAndGoesOn) {
  const FailureCase& c = GetParam();
  World w;

  c.run(w);

  const auto errors = w.Errors();
  ASSERT_EQ(errors.size(), 1U);
  const std::string& line = errors.front().text;
  EXPECT_NE(line.find(c.owner), std::string::npos) << line;
  EXPECT_NE(line.find(std::string(": ") + c.entry + " failed"), std::string::npos) << line;
  // Cases owned by the button fail on a dead reference without running WorkThenThrow, so neither
  // its text nor its increment applies to them.
  if (std::string(c.owner).starts_with("Probe")) {
    EXPECT_NE(line.find("boom"), std::string::npos) << line;
    EXPECT_EQ(w.faulty->value, 1) << "the work before the throw stays done";
  }
  EXPECT_NE(std::find(w.journal.begin(), w.journal.end(), c.bystanderCall), w.journal.end())
      << "the bystander still runs";
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EntryPoints, FailureModelTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FailureModelFramesTest, TheNextFrameRunsAFailedUpdateAgainFromTheTop) {
  World w;
  w.faulty->onUpdate = WorkThenThrow;
  w.rt.StartPhase();

  // Three frames give three runs, three increments and three errors: a throw neither switches the
  // component off nor silences later reports.
  for (int frame = 0; frame < 3; ++frame) w.rt.Step(0.1F);

  EXPECT_EQ(w.faulty->updates, 3);
  EXPECT_EQ(w.faulty->value, 3);
  EXPECT_EQ(w.Errors().size(), 3U);
  EXPECT_EQ(w.bystander->updates, 3);
}

TEST(FailureModelFramesTest, AFailedStartStillLeavesItsUpdatesToRun) {
  // Both ways a start runs: in the start phase, and late, in the frame its object goes live.
  World w;
  w.faulty->onStart = WorkThenThrow;
  const Ref<Probe> late = AddProbe(w.rt.CreateObject("Late"), "late", &w.journal);
  late.object()->SetActive(false);
  late->onStart = WorkThenThrow;
  // The late probe was created after the bystander, so the same pass still reaches it: it starts
  // and has its first update in frame 1, which makes two updates over two frames.
  w.bystander->onUpdate = [&](Probe&) { late.object()->SetActive(true); };
  w.rt.StartPhase();

  w.rt.Step(0.1F);
  w.rt.Step(0.1F);

  EXPECT_EQ(w.faulty->starts, 1);
  EXPECT_EQ(w.faulty->updates, 2);
  EXPECT_EQ(late->starts, 1);
  EXPECT_EQ(late->updates, 2);
  EXPECT_EQ(w.Errors().size(), 2U);
}

TEST(FailureModelFaultLineTest, AMissingReferenceNamesTheEmptyAndDeadReferenceFields) {
  World w;
  const ObjectRef gone = w.rt.CreateObject("Gone");
  const Ref<Marker> goneMarker = gone->AddComponent<Marker>();
  // The live object takes index 0 and the doomed one index 1, so the message must pick out the
  // dead element and not the whole list.
  w.faulty->targets = {w.bystander.object(), gone};
  w.faulty->peer = goneMarker;
  w.rt.scene().DestroyNow(gone.id());
  // Only the unset target is touched here, yet the error line also lists the other empty or dead
  // reference fields.
  w.faulty->onUpdate = [](Probe& self) { (void)self.target->name(); };
  // A plain fault says nothing of references, however many are unset.
  w.bystander->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
  w.rt.StartPhase();

  w.rt.Step(0.1F);

  const auto errors = w.Errors();
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_EQ(errors[0].text,
            "Probe on 'Root/Faulty': frame step failed: reference to a scene object is not set "
            "(empty: target; dead: targets[1], peer)");
  EXPECT_EQ(errors[1].text, "Probe on 'Root/Faulty': frame step failed: boom");
}

TEST(FailureModelFaultLineTest, ABindingToARemovedTargetIsNamedByItsPlaceInTheList) {
  World w;
  const Ref<Probe> gone = w.rt.CreateObject("Gone")->AddComponent<Probe>();
  w.rt.scene().DestroyNow(gone.object().id());
  // Bound first so that the dead binding lands at index 1.
  w.Bind(w.bystander);
  w.Bind(gone);

  w.button->Press();

  ASSERT_EQ(w.Errors().size(), 1U);
  EXPECT_EQ(w.Errors()[0].text,
            "Button on 'Panel': click failed: reference to a component that was removed "
            "(dead: onClick[1])");
}

TEST(FailureModelFramesTest, AFailedRoutineIsNotResumed) {
  World w;
  w.rt.StartPhase();
  w.rt.StartRoutine(*w.faulty, WorkThenThrowAt(w.faulty, 2));

  for (int frame = 0; frame < 3; ++frame) w.rt.Step(0.1F);

  // One step ran in StartRoutine and the failing one in the first frame; the two frames after that
  // add nothing.
  EXPECT_EQ(w.faulty->value, 2);
  EXPECT_EQ(w.Errors().size(), 1U);
  EXPECT_EQ(w.rt.runningRoutines(), 0U);
}

}  // namespace
}  // namespace wp
