/*
 * Checks that the pet's state passes through the prefs file from one launch to the next, and that
 * time spent away drains the pet by a known amount. PlayedStore makes a file with unusual values
 * by running the game once; StartOf and ReturnAt then launch on a store and return the watched
 * values of the first line. The moment given by --now matters as much as the file, since one later
 * than the saved minute counts as time away. Tests of an older or damaged store write the JSON
 * themselves.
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

const std::string kWatched =
    "GameLogic.orange,GameLogic.blue,GameLogic.green,GameLogic.RPoints,GameLogic.GPoints,"
    "GameLogic.tempDistance,GameLogic.npcToggle,PlayerSkins.selectedSkin,"
    "LeafColorChanger.playerToggle,LeafColorChanger.leafRenderer.color,"
    "LeafColorChanger.arrowRenderer.color";

// Gives a path and writes nothing there, so the first run on it finds no store file.
std::string FreshStore() {
  return (std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json").string();
}

nlohmann::json ReadStore(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

void WriteStore(const std::string& file, const nlohmann::json& store) {
  std::ofstream(file) << store.dump(2);
}

/// The values watched at the start of a run on `prefs`.
nlohmann::json StartOf(const std::string& prefs, std::vector<std::string> more = {}) {
  // The clock is the one PlayedStore saved with; a later one could drain the stats before they are
  // looked at.
  std::vector<std::string> args = {"sim",     "--prefs", prefs, "--now", "2026-12-23T18:00:00",
                                   "--watch", kWatched};
  args.insert(args.end(), more.begin(), more.end());
  const SimResult run = RunWanderpet(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // A run that printed nothing gives null, so the caller's comparisons fail and front() is not
  // called on an empty list.
  return run.lines.empty() ? nlohmann::json() : run.lines.front();
}

/// A pet far from the scene's: low stats, points, the friend half way, a skin, a leaf colour
/// and an arrow, the arrow shown.
std::string PlayedStore() {
  const std::string prefs = FreshStore();
  // Maple and Zest go through the same call but are kept apart: the first ends up in PetLeafColor,
  // the second in PetArrow, so neither replaces the other.
  const std::string choices =
      "{\"call\": \"PlayerSkins.SkinSelect\", \"arg\": \"Cherry\", \"frames\": 1}\n"
      "{\"call\": \"LeafColorChanger.ChangeLeafColor\", \"arg\": \"Maple\", \"frames\": 1}\n"
      "{\"call\": \"LeafColorChanger.ChangeLeafColor\", \"arg\": \"Zest\", \"frames\": 1}\n";
  const SimResult run = RunWanderpet({"sim",
                                      "--prefs",
                                      prefs,
                                      "--now",
                                      "2026-12-23T18:00:00",
                                      "--script",
                                      "-",
                                      "--set",
                                      "GameLogic.orange=40",
                                      "--set",
                                      "GameLogic.blue=12.5",
                                      "--set",
                                      "GameLogic.green=61",
                                      "--set",
                                      "GameLogic.RPoints=70",
                                      "--set",
                                      "GameLogic.GPoints=300",
                                      "--set",
                                      "GameLogic.tempDistance=17",
                                      "--set",
                                      "GameLogic.npcToggle=true"},
                                     choices);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return prefs;
}

TEST(PetSaveSim, EveryKeptValueIsInTheStoreAndTheNextRunStartsWithIt) {
  const std::string prefs = PlayedStore();
  const nlohmann::json store = ReadStore(prefs);
  // The three stats are stored as text, with the fraction of 12.5 in it; points and the friend's
  // steps are whole numbers, and flags are 1.
  EXPECT_EQ(store["PetOrange"], "40");
  EXPECT_EQ(store["PetBlue"], "12.5");
  EXPECT_EQ(store["PetGreen"], "61");
  EXPECT_EQ(store["PetRecyclingPoints"], 70);
  EXPECT_EQ(store["PetDiscoveryPoints"], 300);
  EXPECT_EQ(store["FriendSteps"], 17);
  EXPECT_EQ(store["FriendWaiting"], 1);
  EXPECT_EQ(store["PetSkin"], "Cherry");
  EXPECT_EQ(store["PetLeafColor"], "Maple");
  EXPECT_EQ(store["PetArrow"], "Zest");
  EXPECT_EQ(store["PetArrowShown"], 1);
  // 2026-12-23T18:00:00 here, three frames on: the same minute.
  ASSERT_TRUE(store["LastPlayedMinute"].is_number_integer());

  const nlohmann::json watch = StartOf(prefs)["watch"];
  EXPECT_EQ(watch["GameLogic.orange"], 40);
  EXPECT_EQ(watch["GameLogic.blue"], 12.5);
  EXPECT_EQ(watch["GameLogic.green"], 61);
  EXPECT_EQ(watch["GameLogic.RPoints"], 70);
  EXPECT_EQ(watch["GameLogic.GPoints"], 300);
  EXPECT_EQ(watch["GameLogic.tempDistance"], 17);
  EXPECT_EQ(watch["GameLogic.npcToggle"], true);
  EXPECT_EQ(watch["PlayerSkins.selectedSkin"], 3);
  EXPECT_EQ(watch["LeafColorChanger.playerToggle"], true);
  EXPECT_EQ(watch["LeafColorChanger.leafRenderer.color"],
            nlohmann::json::parse("[0.6392157, 0, 0, 1]"));
}

TEST(PetSaveSim, TheFriendsCountdownGoesOnWhereItStopped) {
  const std::string prefs = FreshStore();
  ASSERT_EQ(
      RunWanderpet({"sim", "--prefs", prefs, "--set", "GameLogic.tempDistance=20", "--frames", "1"})
          .exitCode,
      0);
  // StartOf is a launch of its own on the same store, so the run after it shows that the count has
  // survived two launches: 20 steps behind and 11 to go make 31.
  EXPECT_EQ(StartOf(prefs, {"--frames", "1"})["watch"]["GameLogic.tempDistance"], 20);
  const SimResult run = RunWanderpet(
      {"sim", "--prefs", prefs, "--frames", "1", "--watch", "FriendCountdown.stepsText.text"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.lines.back()["watch"]["FriendCountdown.stepsText.text"],
            "Friend arrives in 11 steps");
}

TEST(PetSaveSim, AStoreOfTheOlderLayoutStartsFromTheScenesValues) {
  const std::string prefs = FreshStore();
  WriteStore(prefs, {{"DailySteps", 120},
                     {"LastRecordedDate", "20261223"},
                     {"StepHistory", "20261222:4000"},
                     {"WalkHintShown", 1}});
  // The store has none of the pet's keys and is compared with a run on no store at all, so each
  // watched value must fall back to the scene's.
  const nlohmann::json older = StartOf(prefs)["watch"];
  const nlohmann::json none = StartOf(FreshStore())["watch"];
  EXPECT_EQ(older, none);
  EXPECT_EQ(older["GameLogic.orange"], 100);
  EXPECT_EQ(older["PlayerSkins.selectedSkin"], 0);
  EXPECT_EQ(ReadStore(prefs)["DailySteps"], 120);
}

TEST(PetSaveSim, AValueGivenBySetWinsOverTheSavedOne) {
  const std::string prefs = PlayedStore();
  // The store says 40 and skin 3; were it applied after --set, those would be read here in place
  // of 90 and 1.
  const nlohmann::json watch = StartOf(
      prefs, {"--set", "GameLogic.orange=90", "--set", "PlayerSkins.selectedSkin=1"})["watch"];
  EXPECT_EQ(watch["GameLogic.orange"], 90);
  EXPECT_EQ(watch["PlayerSkins.selectedSkin"], 1);
  EXPECT_EQ(watch["GameLogic.blue"], 12.5);  // what was not given is still restored
}

TEST(PetSaveSim, AnUnreadableValueIsToldByFileAndKeyAndTheRestIsKept) {
  const std::string prefs = PlayedStore();
  nlohmann::json store = ReadStore(prefs);
  store["PetOrange"] = "lots";
  store["PetSkin"] = "Tuxedo";
  WriteStore(prefs, store);
  const SimResult run =
      RunWanderpet({"sim", "--prefs", prefs, "--now", "2026-12-23T18:00:00", "--watch", kWatched});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> log = wp::testing::LogTexts(run.lines.front());
  const auto told = [&](const std::string& key) {
    for (const std::string& text : log) {
      // find must give 0, so the message has to begin with the file's path and the key; a mention
      // later in the text does not count.
      if (text.find(prefs + ": \"" + key + "\" is unreadable") == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(told("PetOrange"));
  EXPECT_TRUE(told("PetSkin"));
  const nlohmann::json& watch = run.lines.front()["watch"];
  EXPECT_EQ(watch["GameLogic.orange"], 100);
  EXPECT_EQ(watch["PlayerSkins.selectedSkin"], 0);
  EXPECT_EQ(watch["GameLogic.blue"], 12.5);
  EXPECT_EQ(watch["GameLogic.GPoints"], 300);
}

TEST(PetSaveSim, ARunWithoutAStoreStartsFromTheScenesValues) {
  const SimResult run = RunWanderpet({"sim", "--watch", "GameLogic.orange,GameLogic.RPoints"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.lines.front()["watch"]["GameLogic.orange"], 100);
  EXPECT_EQ(run.lines.front()["watch"]["GameLogic.RPoints"], 0);
}

/// The values watched at the start of a run on `prefs` at `now`, and its line on home.
nlohmann::json ReturnAt(const std::string& prefs, const std::string& now) {
  const std::string past =
      "{\"call\": \"Button_Functions.Splashscreen_Button\", \"frames\": 1}\n"
      "{\"click\": \"CloseButtonTutorial\", \"frames\": 30}\n";
  const SimResult run =
      RunWanderpet({"sim", "--prefs", prefs, "--now", now, "--script", "-", "--watch",
                    "GameLogic.orange,GameLogic.blue,GameLogic.green,PetSave.awaySeconds,"
                    "ReturnGreeting.line.text,ReturnGreeting.line.active"},
                   past);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  nlohmann::json watch = run.lines.front()["watch"];
  // The stats come from the first line, before frames could change them, but whether the greeting
  // shows on home is known on the last, so it is added to the copy under its own key.
  watch["shown"] = run.lines.back()["watch"]["ReturnGreeting.line.active"];
  return watch;
}

TEST(PetSaveSim, ThreeHoursAwayDrainTheStatsDownToAThirdAndHomeSaysSo) {
  const std::string prefs = PlayedStore();  // 40, 12.5 and 61 in the minute of 18:00
  // The store keeps the minute of the last play, and time away starts when that minute ends: 18:01
  // to 21:01 is 3 hours, or 10800 seconds. The drain stops at 33, a third of 100.
  const nlohmann::json back = ReturnAt(prefs, "2026-12-23T21:01:00");
  EXPECT_EQ(back["PetSave.awaySeconds"], 3 * 3600);
  EXPECT_EQ(back["GameLogic.orange"], 33);
  EXPECT_EQ(back["GameLogic.blue"], 12.5);  // below the floor already: time away takes nothing
  EXPECT_EQ(back["GameLogic.green"], 33);
  EXPECT_EQ(back["ReturnGreeting.line.text"],
            "You were away 3 hours. Your pet missed you and needs some care.");
  EXPECT_EQ(back["shown"], true);
}

TEST(PetSaveSim, AClockThatWentBackDrainsNothingAndAShortBreakIsNotGreeted) {
  // The saved moment lies ahead of this one, and the difference is taken as 0, not as a negative
  // time.
  const nlohmann::json back = ReturnAt(PlayedStore(), "2026-12-22T09:00:00");
  EXPECT_EQ(back["PetSave.awaySeconds"], 0);
  EXPECT_EQ(back["GameLogic.orange"], 40);
  EXPECT_EQ(back["shown"], false);
  // A new PlayedStore, because the run above had its own. From the end of the minute 18:00 to
  // 18:03 is 2 minutes, so 40 - 2 * 5 would be 30 and the floor holds it at 33.
  const nlohmann::json shortBreak = ReturnAt(PlayedStore(), "2026-12-23T18:03:00");
  EXPECT_EQ(shortBreak["GameLogic.orange"], 33);  // two drains of 5, then the floor
  EXPECT_EQ(shortBreak["shown"], false);
}

TEST(PetSaveSim, ALaterDayAloneCountsNoTimeAway) {
  const std::string prefs = PlayedStore();  // at 2026-12-23T18:00:00
  const SimResult run =
      RunWanderpet({"sim", "--prefs", prefs, "--now", "2026-12-23T18:01:30", "--today", "20300101",
                    "--watch", "GameLogic.orange,PetSave.awaySeconds"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.lines.front()["watch"]["GameLogic.orange"], 40);
  // 18:01:00 to 18:01:30 is 30 seconds, less than the minute a drain of 5 takes, so 40 is
  // untouched; the --today years ahead plays no part.
  EXPECT_EQ(run.lines.front()["watch"]["PetSave.awaySeconds"], 30);
}

TEST(PetSaveSim, ANowThatIsNoMomentIsRefused) {
  // In turn: a blank in place of the T, a day February does not have, an hour past 23, missing
  // seconds, and no date at all.
  for (const char* now : {"2026-12-23 18:00:00", "2026-02-30T10:00:00", "2026-12-23T24:00:00",
                          "2026-12-23T18:00", "tomorrow"}) {
    const SimResult run = RunWanderpet({"sim", "--now", now});
    EXPECT_EQ(run.exitCode, 2) << now;
    EXPECT_NE(run.err.find("--now: expected a local date and time as YYYY-MM-DDTHH:MM:SS"),
              std::string::npos)
        << run.err;
  }
}

}  // namespace
