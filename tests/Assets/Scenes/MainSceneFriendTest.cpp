/*
 * Plays the main scene through the command-line simulator and checks how the friend greets and how
 * the screen announces it. Each test writes a script of JSON steps to a temporary file, runs it,
 * requires exit code 0, then reads the watched values from the result lines. The order of the
 * script steps matters, since the checks pick results by index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/SimRunner.h"

namespace {

using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

const std::string kTalk = R"({"call": "Button_Functions.npcTalk", "frames": 1})"
                          "\n";

TEST(MainSceneFriend, TenGreetingsInOneRunSayFiveLinesOrMoreNeverOneTwiceInARow) {
  std::string script = R"({"call": "Button_Functions.Splashscreen_Button", "frames": 1})"
                       "\n";
  for (int i = 0; i < 10; ++i) script += kTalk + kTalk;  // open, then close and pay
  const auto r =
      RunWanderpet({"sim", "--today", "20270104", "--script", WriteTempFile("greet.jsonl", script),
                    "--watch", "FriendTalk.text.text,FriendTalk.greetings"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::set<std::string> said;
  std::string last;
  // Result 0 comes before the first script step and 1 is the splash, so the talk that opens
  // greeting 1 is at 2, greeting 2 at 4 and greeting 10 at 20.
  for (std::size_t i = 2; i < r.lines.size(); i += 2) {  // each line after a greeting
    const std::string line = r.lines[i]["watch"]["FriendTalk.text.text"];
    // As last starts empty, a first greeting that says nothing fails too.
    EXPECT_NE(line, last) << "greeting " << i / 2;
    said.insert(line);
    last = line;
  }
  EXPECT_EQ(r.lines.back()["watch"]["FriendTalk.greetings"], 10);
  EXPECT_GE(said.size(), 5U);
}

TEST(MainSceneFriend, WhileTheFriendWaitsExploreCarriesABadgeAndHomeSaysSo) {
  const std::string script = R"({"call": "Button_Functions.Splashscreen_Button", "frames": 1})"
                             "\n"
                             R"({"click": "CloseButtonTutorial", "frames": 1})"
                             "\n"
                             R"({"frames": 1})"
                             "\n" +
                             kTalk + kTalk;
  const auto r = RunWanderpet({"sim", "--set", "GameLogic.npcToggle=true", "--script",
                               WriteTempFile("wait.jsonl", script), "--watch",
                               "FriendTalk.badge.active,FriendTalk.homeLine.active"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Indexes run one ahead of the script: 1 is the splash step, 2 closes the tutorial, 3 is the
  // plain frame, 4 opens the talk and 5 ends it.
  const auto at = [&](std::size_t i, const char* path) { return r.lines.at(i)["watch"][path]; };
  EXPECT_EQ(at(1, "FriendTalk.badge.active"), true);
  EXPECT_EQ(at(1, "FriendTalk.homeLine.active"), false) << "under the welcome popup";
  EXPECT_EQ(at(3, "FriendTalk.homeLine.active"), true);
  EXPECT_EQ(at(4, "FriendTalk.badge.active"), false) << "talking";
  EXPECT_EQ(at(5, "FriendTalk.badge.active"), false) << "greeted: the friend leaves";
  EXPECT_EQ(at(5, "FriendTalk.homeLine.active"), false);
}

}  // namespace
