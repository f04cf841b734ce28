/*
 * Runs the simulated game on a prefs store written for the test and checks which milestones it
 * then holds, what the album shows, what is logged and what is saved back. A test fills the store
 * with Store, launches through RunOn and reads the watched values from the JSON lines of the run,
 * the front line for the start and the back line for the end. Runs given the same prefs path share
 * state through that file, which is how the tests see that a milestone or a worn skin outlives a
 * launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Scripts/ScreenState.h"
#include "tests/support/SimRunner.h"

namespace {

using wp::testing::RunWanderpet;
using wp::testing::SimResult;

const char* const kWatched =
    "Milestones.earned,Milestones.trashCollected,Milestones.friendsMet,Milestones.skinsTried,"
    "Milestones.latest.text,Milestones.badges[0].color";
/// Opens the info screen, where the album's latest line is written.
const char* const kOpenInfo =
    "{\"call\": \"Button_Functions.InfoState\", \"frames\": 1}\n"
    "{\"call\": \"Button_Functions.infoButton\", \"frames\": 1}\n";
// The bit number is also the place of the milestone's day in the stored MilestoneDays list, so the
// order here must match the saved one: bit 1, value 2, belongs to the second entry.
constexpr int kFirstWalk = 1 << 0;
constexpr int kBigDay = 1 << 1;
constexpr int kStreak3 = 1 << 2;
constexpr int kStreak7 = 1 << 3;
constexpr int kTrash100 = 1 << 4;
constexpr int kEverySkin = 1 << 5;
constexpr int kFriend10 = 1 << 6;

// The ofstream is a temporary that closes at the end of its statement, so the text is written out
// before the path is returned and a run opens it.
std::string Store(const nlohmann::json& values) {
  std::string file = (std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json").string();
  std::ofstream(file) << values.dump();
  return file;
}

nlohmann::json ReadStore(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

SimResult RunOn(const std::string& prefs, std::vector<std::string> more = {},
                const std::string& script = "", const std::string& today = "20261223") {
  std::vector<std::string> args = {"sim",     "--prefs", prefs,      "--today", today,
                                   "--watch", kWatched,  "--frames", "1"};
  if (!script.empty()) args.insert(args.end(), {"--script", "-"});
  args.insert(args.end(), more.begin(), more.end());
  SimResult run = RunWanderpet(args, script);
  // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void; a failed
  // run is reported and the caller still gets its result.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

int Logged(const SimResult& run, const std::string& text) {
  int count = 0;
  for (const auto& line : run.lines) {
    for (const std::string& t : wp::testing::LogTexts(line)) count += t == text ? 1 : 0;
  }
  return count;
}

TEST(MilestonesSim, ABigDayOnAStreakEarnsItsMilestonesOnceWithTheirDay) {
  // Three past days and today make a streak of 4, enough for 3 but not for 7, and 12000 passes
  // 10,000, so the earned bits are 1 + 2 + 4 = 7.
  const std::string prefs = Store({{"DailySteps", 12000},
                                   {"LastRecordedDate", "20261223"},
                                   {"StepHistory", "20261220:5200,20261221:6000,20261222:5000"}});
  const SimResult first = RunOn(prefs, {}, kOpenInfo);
  EXPECT_EQ(first.lines.back()["watch"]["Milestones.earned"], kFirstWalk | kBigDay | kStreak3);
  EXPECT_EQ(Logged(first, "Milestone: 10,000 steps in a day!"), 1);
  EXPECT_EQ(first.lines.back()["watch"]["Milestones.latest.text"],
            "Latest: 3-day streak, 23 Dec 2026");
  EXPECT_EQ(first.lines.back()["watch"]["Milestones.badges[0].color"],
            nlohmann::json::parse("[0.68, 0.37, 0.03, 1]"));
  // One slot for each of the seven bits, in bit order; eight dashes stand for a milestone not
  // earned yet.
  const std::string days = "20261223,20261223,20261223,--------,--------,--------,--------";
  EXPECT_EQ(ReadStore(prefs)["MilestoneDays"], days);

  // Kept: a later day with no steps still shows them lit, and earns none again.
  const SimResult later = RunOn(prefs, {}, "", "20261230");
  EXPECT_EQ(later.lines.front()["watch"]["Milestones.earned"], kFirstWalk | kBigDay | kStreak3);
  EXPECT_EQ(Logged(later, "Milestone: First walk!"), 0);
  EXPECT_EQ(ReadStore(prefs)["MilestoneDays"], days);
}

TEST(MilestonesSim, AWeekOverTheGoalIsASevenDayStreak) {
  // Six past days plus today make 7, with exactly 5000 steps in each, so reaching the goal is
  // enough.
  const std::string prefs =
      Store({{"DailySteps", 5000},
             {"LastRecordedDate", "20261223"},
             {"StepHistory",
              "20261217:5000,20261218:5000,20261219:5000,20261220:5000,20261221:5000,"
              "20261222:5000"}});
  const int earned = RunOn(prefs).lines.back()["watch"]["Milestones.earned"];
  EXPECT_EQ(earned & (kStreak3 | kStreak7), kStreak3 | kStreak7);
}

TEST(MilestonesSim, EverySkinWornEarnsItsMilestoneAndIsCountedAcrossRuns) {
  const std::string prefs = Store({});
  const auto wear = [](std::initializer_list<const char*> skins) {
    std::string script;
    for (const char* skin : skins) {
      script += std::string("{\"call\": \"PlayerSkins.SkinSelect\", \"arg\": \"") + skin +
                "\", \"frames\": 1}\n";
    }
    return script;
  };
  const SimResult some = RunOn(prefs, {}, wear({"Bow", "Jeans"}));
  // Two skins were chosen but three bits are set, since the skin worn at the start counts as well;
  // the second run adds the last two of five.
  EXPECT_EQ(some.lines.back()["watch"]["Milestones.skinsTried"], 0b00111);
  EXPECT_EQ(some.lines.back()["watch"]["Milestones.earned"].get<int>() & kEverySkin, 0);
  const SimResult rest = RunOn(prefs, {}, wear({"Cherry", "Fall"}));
  EXPECT_EQ(rest.lines.back()["watch"]["Milestones.earned"].get<int>() & kEverySkin, kEverySkin);
}

TEST(MilestonesSim, TheHundredthPieceOfTrashEarnsItsMilestone) {
  // One short of the goal, so the single tap decides: 99 + 1 = 100.
  const std::string prefs = Store({{"TrashCollected", 99}});
  const SimResult run =
      RunOn(prefs,
            {"--set", "GameLogic.gameState=" + std::to_string(game::ScreenState::kAR), "--set",
             "GameLogic.arToggle=true"},
            "{\"frames\": 90}\n{\"tap\": \"TrashBehavior[0]\", \"frames\": 1}\n");
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.trashCollected"], 100);
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.earned"].get<int>() & kTrash100, kTrash100);
}

TEST(MilestonesSim, TheTenthGreetingOfTheFriendEarnsItsMilestone) {
  const std::string prefs = Store({{"FriendsMet", 9}});
  // The friend waits; the first Talk opens the speech, the second greets.
  const SimResult run = RunOn(prefs, {"--set", "GameLogic.npcToggle=true"},
                              "{\"call\": \"Button_Functions.ExploreState\", \"frames\": 1}\n"
                              "{\"call\": \"Button_Functions.npcTalk\", \"frames\": 1}\n"
                              "{\"call\": \"Button_Functions.npcTalk\", \"frames\": 1}\n");
  // Had both calls counted, this would read 11.
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.friendsMet"], 10);
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.earned"].get<int>() & kFriend10, kFriend10);
}

TEST(MilestonesSim, AnUnreadableDayIsAMilestoneStillToEarnAndTheOthersAreKept) {
  const std::string prefs = Store({{"MilestoneDays", "2026x223,20261201,junk"}});
  const SimResult run = RunOn(prefs);
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.earned"], kBigDay);
  // The two unreadable entries and the four absent ones are written back as dashes, so the list
  // has seven places again while 20261201 stays in the second.
  EXPECT_EQ(ReadStore(prefs)["MilestoneDays"],
            "--------,20261201,--------,--------,--------,--------,--------");
}

TEST(MilestonesSim, AFreshStoreHasAnEmptyAlbum) {
  const SimResult run = RunOn(Store({}), {}, kOpenInfo);
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.earned"], 0);
  EXPECT_EQ(run.lines.back()["watch"]["Milestones.latest.text"],
            "Walk, tidy up and make friends to fill the album.");
}

}  // namespace
