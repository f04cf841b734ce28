/*
 * Runs the simulator by command line and checks the JSON lines it prints, which hold the watched
 * values and the log entries. A run prints one line before its first frame and one after each
 * frame, so line N shows the state after N frames. The tests of the camera view append the same
 * settings to their own arguments; the camera fallback test runs without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Assets/Scripts/ScreenState.h"
#include "tests/support/SimRunner.h"

namespace {

using wp::testing::RunWanderpet;

const std::vector<std::string> kArScreen = {
    "--set", "GameLogic.gameState=" + std::to_string(game::ScreenState::kAR), "--set",
    "GameLogic.arToggle=true"};

// Takes args by value, so the additions go into a copy and the caller's list stays as it was.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(ArSim, TenSecondsOfTheCameraViewSpawnAboutTenItemsAndKeepAboutFive) {
  // Items never move and each is drawn at its own random place: distinct positions are spawns.
  std::string watch = "count(TrashBehavior)";
  // Seven slots are watched, more than the five items allowed at once; a slot without an item
  // reads as null and is skipped below.
  for (int i = 0; i < 7; ++i) watch += ",TrashBehavior[" + std::to_string(i) + "].position";
  const auto r = RunWanderpet(With({"sim", "--frames", "600", "--watch", watch}, kArScreen));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 601U);

  // A set keeps an item seen in hundreds of frames as one entry, even if its index shifts when
  // another item goes.
  std::set<std::string> spawned;
  int mostAtOnce = 0;
  for (const auto& line : r.lines) {
    mostAtOnce = std::max(mostAtOnce, line["watch"]["count(TrashBehavior)"].get<int>());
    for (int i = 0; i < 7; ++i) {
      const auto& p = line["watch"]["TrashBehavior[" + std::to_string(i) + "].position"];
      if (!p.is_null()) spawned.insert(p.dump());
    }
    for (const auto& entry : line["log"]) EXPECT_NE(entry["level"], "error") << line.dump();
  }
  EXPECT_GE(spawned.size(), 9U);
  EXPECT_LE(spawned.size(), 10U);
  EXPECT_GE(mostAtOnce, 4);
  EXPECT_LE(mostAtOnce, 5);
}

TEST(ArSim, ATapOnAnItemAddsTenRPointsAndFiveBlue) {
  // Ninety frames give an item time to appear, then the tap gets one frame of its own. With the
  // opening line that makes 92 lines: index 90 is the last before the tap and 91 shows its result.
  const std::string script =
      "{\"frames\": 90}\n"
      "{\"tap\": \"TrashBehavior[0]\", \"frames\": 1}\n";
  const auto r = RunWanderpet(
      With({"sim", "--script", "-", "--set", "GameLogic.blue=50", "--watch",
            "GameLogic.RPoints,GameLogic.blue,count(TrashBehavior),RPoints.Recycled.text"},
           kArScreen),
      script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 92U);
  const auto& before = r.lines[90]["watch"];
  const auto& after = r.lines[91]["watch"];
  ASSERT_EQ(before["count(TrashBehavior)"], 1);
  // The rewards are compared as differences, so these checks do not depend on the starting totals.
  EXPECT_EQ(after["GameLogic.RPoints"].get<int>() - before["GameLogic.RPoints"].get<int>(), 10);
  EXPECT_EQ(after["GameLogic.blue"].get<float>() - before["GameLogic.blue"].get<float>(), 5);
  EXPECT_EQ(after["count(TrashBehavior)"], 0);
  EXPECT_EQ(after["RPoints.Recycled.text"], "10");
}

TEST(ArSim, ACameraSourceThatDoesNotExistFallsBackAndGoesOn) {
  const auto r = RunWanderpet({"sim", "--camera", "nosuchcamerasrc", "--frames", "3"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 4U);
  // Exactly one line about the camera, at info level, and nothing worse anywhere.
  int cameraLines = 0;
  // Searches all four lines, since the message may come with any of them, and counts it so that a
  // repeat on a later frame fails the test.
  for (const auto& output : r.lines) {
    for (const auto& entry : output["log"]) {
      const std::string text = entry["text"];
      // rfind from position 0 matches only at the start of the text, so entries that merely
      // contain the phrase are passed over.
      if (text.rfind("No camera available (", 0) != 0) continue;
      ++cameraLines;
      EXPECT_EQ(entry["level"], "info");
      EXPECT_NE(text.find("); showing the test pattern instead."), std::string::npos) << text;
    }
  }
  EXPECT_EQ(cameraLines, 1) << r.out;
}

}  // namespace
