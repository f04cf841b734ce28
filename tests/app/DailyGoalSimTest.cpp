/*
 * Runs the game's sim mode on step stores written for each test and checks the daily goal's
 * streak, celebration and kept goal in the JSON lines it prints. StoreWith writes a store and
 * gives its path; RunOn starts a run on that path with the date held at 2026-12-23 and three
 * values watched. A test that gives one path to several runs checks what the first run left in the
 * file, so the order of its runs matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SimRunner.h"

namespace {

using wp::testing::RunWanderpet;
using wp::testing::SimResult;

/// A store on 2026-12-23 whose history holds `history` and whose day so far has `today` steps.
std::string StoreWith(const std::string& history, int today) {
  const std::string file =
      (std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json").string();
  const nlohmann::json store = {
      {"DailySteps", today}, {"LastRecordedDate", "20261223"}, {"StepHistory", history}};
  // The stream is a temporary, so the file is flushed and closed before its path goes back to a
  // test.
  std::ofstream(file) << store.dump();
  return file;
}

SimResult RunOn(const std::string& prefs, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"sim",
                                   "--prefs",
                                   prefs,
                                   "--today",
                                   "20261223",
                                   "--watch",
                                   "DailyGoal.streak,DailyGoal.goal,DailyGoal.celebration.active"};
  args.insert(args.end(), more.begin(), more.end());
  SimResult run = RunWanderpet(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

// Each day meets the goal of 5,000, the 22nd exactly, so a count equal to the goal is enough. With
// 1,200 steps today the streak is still 3: an unfinished day adds nothing and breaks nothing.
const char* const kThreeDaysOver = "20261220:5200,20261221:6000,20261222:5000";

TEST(DailyGoalSim, ThreeDaysOverTheGoalAreAStreakOfThreeAndTodayMakesFour) {
  EXPECT_EQ(RunOn(StoreWith(kThreeDaysOver, 1200)).lines.front()["watch"]["DailyGoal.streak"], 3);
  EXPECT_EQ(RunOn(StoreWith(kThreeDaysOver, 5000)).lines.front()["watch"]["DailyGoal.streak"], 4);
}

TEST(DailyGoalSim, AGapDayEndsTheStreak) {
  const char* const gap = "20261220:5200,20261221:6000";  // nothing on the 22nd
  EXPECT_EQ(RunOn(StoreWith(gap, 100)).lines.front()["watch"]["DailyGoal.streak"], 0);
  EXPECT_EQ(RunOn(StoreWith(gap, 7000)).lines.front()["watch"]["DailyGoal.streak"], 1);
}

TEST(DailyGoalSim, MeetingTheGoalIsCelebratedOnceADay) {
  const std::string prefs = StoreWith(kThreeDaysOver, 5100);
  const SimResult first = RunOn(prefs, {"--frames", "2"});
  EXPECT_EQ(first.lines.back()["watch"]["DailyGoal.celebration.active"], true);
  // Summed over the lines of the whole run, so a message repeated in the second frame would make
  // it 2.
  int told = 0;
  for (const auto& line : first.lines) {
    for (const std::string& text : wp::testing::LogTexts(line)) {
      told += text == "Daily goal met: 5,000 steps!" ? 1 : 0;
    }
  }
  EXPECT_EQ(told, 1);
  // The same store on the same day: only what the first run saved can keep this one from
  // celebrating.
  const SimResult again = RunOn(prefs, {"--frames", "2"});
  EXPECT_EQ(again.lines.back()["watch"]["DailyGoal.celebration.active"], false);
}

TEST(DailyGoalSim, TheGoalMovesInStepsOf500AndIsKept) {
  const std::string prefs = StoreWith("", 0);
  // 5,000 + 500 + 500 - 500 = 5,500, which the next run has to read back from the store.
  const SimResult raised = RunWanderpet({"sim", "--prefs", prefs, "--script", "-"},
                                        "{\"call\": \"DailyGoal.RaiseGoal\", \"frames\": 1}\n"
                                        "{\"call\": \"DailyGoal.RaiseGoal\", \"frames\": 1}\n"
                                        "{\"call\": \"DailyGoal.LowerGoal\", \"frames\": 1}\n");
  ASSERT_EQ(raised.exitCode, 0) << raised.err;
  const SimResult next = RunOn(prefs, {"--frames", "1", "--watch", "DailyGoal.goalText.text"});
  EXPECT_EQ(next.lines.front()["watch"]["DailyGoal.goal"], 5500);
  EXPECT_EQ(next.lines.back()["watch"]["DailyGoal.goalText.text"], "Goal: 5,500 steps");
  // A given goal wins over the kept one.
  EXPECT_EQ(RunOn(prefs, {"--set", "DailyGoal.goal=8000"}).lines.front()["watch"]["DailyGoal.goal"],
            8000);
}

}  // namespace
