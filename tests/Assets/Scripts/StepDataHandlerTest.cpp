/*
 * Checks how the daily step count survives restarts, date changes and damaged stored values by
 * playing launches over a preference store. Some tests call Launch several times on one path, so
 * state passes between launches through that file; others keep one PedometerScene and seed its
 * preferences by hand. When the date changes, the old day's steps move to StepHistory, the count
 * starts again or resumes, and LastRecordedDate follows. Seeds must be in place before Start, and
 * a stored file is read back after the launch that wrote it has ended.
 */
#include "Assets/Scripts/StepDataHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DateService.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Quoted.h"
#include "tests/Assets/Scripts/PedometerScene.h"
#include "tests/support/SimRunner.h"

namespace game {
namespace {

using testing::PedometerScene;

constexpr const char* kLoaded = "Loaded steps from your last adventure.";
constexpr const char* kReset = "New day, new steps! Counter reset.";

/// What the pedometer showed at the end of the start phase of one launch.
struct LaunchStart {
  int steps = 0;
  float distance = 0;
  int tempSteps = 0;
  int gPoints = 0;
  int loadedLines = 0;
  int resetLines = 0;
};

/// One launch of the game on `today` with its store in `prefs`: it starts, notes what the day
/// test left, walks `steps` steps and quits (the store writes itself out).
LaunchStart Launch(const std::filesystem::path& prefs, const std::string& today, int steps) {
  PedometerScene s(prefs, today);
  // Both values are set before Start, so a reset that touched more than the day's count would show
  // up in the returned snapshot.
  s.hub->tempSteps = 2;
  s.hub->GPoints = 40;
  s.Start();
  // The snapshot copies the values before Walk, so the steps of this launch show up in the store
  // and in later launches, not in the result.
  const LaunchStart start{s.hub->Steps,   s.hub->distanceWalked, s.hub->tempSteps,
                          s.hub->GPoints, s.log.Count(kLoaded),  s.log.Count(kReset)};
  s.Walk(steps);
  return start;
}

std::filesystem::path FreshStore() {
  return std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json";
}

TEST(StepDataHandler, FirstLaunchEverLoadsZeroAndStoresTheDate) {
  const auto prefs = FreshStore();
  const LaunchStart first = Launch(prefs, "20261223", 0);
  EXPECT_EQ(first.steps, 0);
  EXPECT_EQ(first.loadedLines, 1);
  EXPECT_EQ(first.resetLines, 0);

  const wp::Log log;
  // Launch has returned and its scene is gone, so this second store reads what the first one wrote
  // out on quitting.
  const wp::PreferenceStore stored(prefs, log);
  EXPECT_EQ(stored.GetString("LastRecordedDate"), "20261223");
}

TEST(StepDataHandler, SameDayRestoresTheLastSavedCount) {
  const auto prefs = FreshStore();
  Launch(prefs, "20261223", 250);
  const LaunchStart second = Launch(prefs, "20261223", 0);
  EXPECT_EQ(second.steps, 250);
  // 250 × 0.75 is 187.5, which a float holds exactly, so plain equality is enough here.
  EXPECT_EQ(second.distance, 250 * 0.75F);
  EXPECT_EQ(second.loadedLines, 1);
  EXPECT_EQ(second.resetLines, 0);
}

TEST(StepDataHandler, AnyOtherDayResetsTheCountOnly) {
  // The day after, the day before and the same month and day a year later: a reset needs a
  // different date, not a later one, and the year counts too.
  for (const char* day : {"20261224", "20261222", "20271223"}) {
    SCOPED_TRACE(day);
    const auto prefs = FreshStore();
    Launch(prefs, "20261223", 12);
    const LaunchStart next = Launch(prefs, day, 0);
    EXPECT_EQ(next.steps, 0);
    EXPECT_EQ(next.distance, 0);
    EXPECT_EQ(next.resetLines, 1);
    EXPECT_EQ(next.loadedLines, 0);
    // Only the day's count starts again.
    EXPECT_EQ(next.tempSteps, 2);
    EXPECT_EQ(next.gPoints, 40);

    const wp::Log log;
    const wp::PreferenceStore stored(prefs, log);
    EXPECT_EQ(stored.GetString("LastRecordedDate"), day);
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(stored.GetInt("DailySteps", -1), 0);
  }
}

TEST(StepDataHandler, AStoredDateThatNamesNoDayKeepsItsSteps) {
  struct Case {
    std::string stored;
    std::string history;
    int steps;  // the count at the start
    std::string historyAfter;
  };
  // With no history to book to, the 5000 steps stay as today's count. With one, they are added to
  // its last day and today starts at 0: 7 + 5000 gives 5007, and 10 + 5000 gives 5010. The strings
  // with a NUL inside pass their length of 9, since a plain literal would end at "2026".
  const Case cases[] = {
      {"", "", 5000, ""},
      {"2026-12-23", "", 5000, ""},
      {std::string("2026\0"
                   "1222",
                   9),
       "", 5000, ""},
      // Under the last day the history names, the best guess of when they were walked.
      {std::string("2026\0"
                   "1222",
                   9),
       "20261220:7", 0, "20261220:5007"},
      {"20261232", "20261221:10", 0, "20261221:5010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wp::Quoted(c.stored));
    PedometerScene s;
    s.rt.prefs().SetString("LastRecordedDate", c.stored);
    s.rt.prefs().SetInt("DailySteps", 5000);
    if (!c.history.empty()) s.rt.prefs().SetString("StepHistory", c.history);
    s.Start();
    EXPECT_EQ(s.hub->Steps, c.steps);
    EXPECT_EQ(s.rt.prefs().GetString("StepHistory"), c.historyAfter);
    EXPECT_TRUE(s.log.Contains("LastRecordedDate"));
    // Whatever was stored before, the start replaces it with the scene's current date, so the next
    // launch finds a real day.
    EXPECT_EQ(s.rt.prefs().GetString("LastRecordedDate"), "20261223");
  }
}

TEST(StepDataHandler, AClockOutsideTheCalendarKeepsTheDaysCount) {
  // Seven digits, nine digits and 31 February. None is a day, so nothing may be closed or dated by
  // it: the 5000 stored steps go on to 5010 and the stored date stays.
  for (const char* clock : {"9991231", "100000101", "20270231"}) {
    SCOPED_TRACE(clock);
    PedometerScene s(std::nullopt, clock);
    s.rt.prefs().SetString("LastRecordedDate", "20261223");
    s.rt.prefs().SetInt("DailySteps", 5000);
    s.Start();
    s.Walk(10);
    EXPECT_EQ(s.hub->Steps, 5010);
    EXPECT_EQ(s.rt.prefs().GetString("LastRecordedDate"), "20261223");
    EXPECT_EQ(s.rt.prefs().GetString("StepHistory"), "");
  }
}

std::string StoredHistory(const std::filesystem::path& prefs) {
  const wp::Log log;
  const wp::PreferenceStore stored(prefs, log);
  // The default "(none)" separates a history that was never written from one stored as empty text.
  return stored.GetString("StepHistory", "(none)");
}

TEST(StepDataHandler, ADayTheHistoryHoldsGoesOnFromItsCount) {
  const auto prefs = FreshStore();
  Launch(prefs, "20261222", 40);
  Launch(prefs, "20261223", 30);
  // A time zone crossed back over midnight, and forward again.
  EXPECT_EQ(Launch(prefs, "20261222", 5).steps, 40);
  EXPECT_EQ(Launch(prefs, "20261223", 0).steps, 30);
  Launch(prefs, "20261224", 0);
  EXPECT_EQ(StoredHistory(prefs), "20261222:45,20261223:30");
}

TEST(StepDataHandler, EachClosedDayIsKeptInTheHistory) {
  const auto prefs = FreshStore();
  Launch(prefs, "20261221", 12);
  // One launch on one date has closed no day yet, so the key does not exist.
  EXPECT_EQ(StoredHistory(prefs), "(none)");
  Launch(prefs, "20261222", 20);
  Launch(prefs, "20261222", 5);  // the same day goes on from 20
  const LaunchStart third = Launch(prefs, "20261224", 0);
  EXPECT_EQ(third.steps, 0);
  // The 22nd is closed once with 20 + 5 = 25 steps. The 23rd, on which the game never ran, gets no
  // entry.
  EXPECT_EQ(StoredHistory(prefs), "20261221:12,20261222:25");
}

TEST(StepDataHandler, AClockAheadForOneLaunchLosesNoDayOfTheHistory) {
  const auto prefs = FreshStore();
  Launch(prefs, "20261221", 10);
  Launch(prefs, "20261222", 20);
  Launch(prefs, "20270601", 30);
  Launch(prefs, "20261223", 40);
  Launch(prefs, "20261224", 50);
  Launch(prefs, "20261225", 0);
  // Entries stand in order of date, not of closing: the 30 steps of June 2027 were booked before
  // the 23rd and 24th of December but still come last.
  EXPECT_EQ(StoredHistory(prefs), "20261221:10,20261222:20,20261223:40,20261224:50,20270601:30");
}

TEST(StepDataHandler, AClockSetBackADayThenForwardNeverLowersThatDay) {
  const auto prefs = FreshStore();
  Launch(prefs, "20261222", 8000);
  Launch(prefs, "20261223", 100);
  Launch(prefs, "20261222", 50);  // set back: the 50 are booked to the day before
  Launch(prefs, "20261223", 0);   // and forward again
  Launch(prefs, "20261224", 0);
  EXPECT_EQ(StoredHistory(prefs), "20261222:8050,20261223:100");
}

TEST(StepDataHandler, AnUnreadableHistoryIsIgnoredWithOneWarning) {
  PedometerScene s;
  s.rt.prefs().SetString("LastRecordedDate", "20261222");
  s.rt.prefs().SetInt("DailySteps", 40);
  // One bad entry spoils the whole text: the readable "20261220:7" is dropped with it, and the
  // stored history ends up holding just the day closed by this start.
  s.rt.prefs().SetString("StepHistory", "20261220:7,yesterday");
  s.rt.prefs().SetString("Tutorial", "done");
  s.Start();
  int warnings = 0;
  for (const wp::LogEntry& e : s.log.entries())
    warnings += e.level == wp::LogLevel::kWarning ? 1 : 0;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(s.log.Contains("StepHistory"));
  EXPECT_EQ(s.log.Count(kReset), 1);
  EXPECT_EQ(s.rt.prefs().GetString("StepHistory"), "20261222:40");
  EXPECT_EQ(s.rt.prefs().GetString("Tutorial"), "done");
}

TEST(StepDataHandler, MidnightWhilePlayingClosesTheDayWithinAMinute) {
  PedometerScene s;
  s.rt.prefs().SetString("StepHistory", "20261222:300");
  s.Start();
  s.Walk(10);
  s.rt.SetDate(std::make_unique<wp::FixedDateService>("20261224"));
  s.Walk(2);  // still booked into the old day until the test comes round
  // The loop stops at the first reset line, so the checks below see the state right after the day
  // closed. The limit of 3600 frames keeps a missing reset from hanging the test.
  for (int frame = 0; frame < 60 * 60 && s.log.Count(kReset) == 0; ++frame) s.Frame(s.kDown);
  EXPECT_EQ(s.log.Count(kReset), 1);
  EXPECT_EQ(s.hub->Steps, 0);
  EXPECT_EQ(s.hub->distanceWalked, 0);
  // The two steps walked after the date changed belong to the old day: 10 + 2 = 12.
  EXPECT_EQ(s.rt.prefs().GetString("StepHistory"), "20261222:300,20261223:12");
  EXPECT_EQ(s.rt.prefs().GetString("LastRecordedDate"), "20261224");
  s.Walk(3);
  EXPECT_EQ(s.rt.prefs().GetInt("DailySteps"), 3);
  EXPECT_EQ(s.log.Count(kLoaded), 1);  // the launch's own load, nothing since
}

TEST(StepDataHandler, IsMadeOnFirstUseWhenTheSceneHasNone) {
  PedometerScene s;
  s.Start();
  // Components are counted before Instance is called, because that call could itself make the
  // object and hide a start that had not.
  const auto stores = s.rt.scene().LiveComponents(StepDataHandler::StaticClass());
  ASSERT_EQ(stores.size(), 1U);
  EXPECT_EQ(stores[0]->gameObject().name(), "StepDataHandler");
  EXPECT_EQ(StepDataHandler::Instance(s.rt).TryGet(), stores[0]);
}

}  // namespace
}  // namespace game
