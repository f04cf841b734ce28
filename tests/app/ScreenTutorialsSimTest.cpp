// The main scene's tutorials belong to their screens: shown at every visit, however the player
// came, until closed once, and hidden when the player leaves.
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

const char* const kWatch =
    "GameLogic.gameState,TutorialManager.tutorial1.active,TutorialManager.tutorial2.active,"
    "TutorialManager.tutorial4.active";

/// Past the splash and the welcome popup.
const std::string kStart =
    "{\"call\": \"Button_Functions.Splashscreen_Button\", \"frames\": 1}\n"
    "{\"click\": \"CloseButtonTutorial\", \"frames\": 1}\n";

/// A swipe across the screen: `right` pages up (home to steps, steps to AR).
std::string Swipe(bool right) {
  const int from = right ? 200 : 800;
  const int to = right ? 800 : 200;
  return "{\"touch\": {\"phase\": \"began\", \"x\": " + std::to_string(from) +
         ", \"y\": 1000}, \"frames\": 1}\n{\"touch\": {\"phase\": \"ended\", \"x\": " +
         std::to_string(to) + ", \"y\": 1000}, \"frames\": 2}\n";
}

std::string Call(const std::string& op, int frames = 2) {
  return "{\"call\": \"" + op + "\", \"frames\": " + std::to_string(frames) + "}\n";
}

/// The watched values at the end of each script line that ran frames, in order.
struct SimRun {
  std::vector<nlohmann::json> lines;
  explicit SimRun(const std::string& script, const std::string& prefs) {
    const std::string file = wp::testing::WriteTempFile("script.jsonl", script);
    const SimResult run =
        RunWanderpet({"sim", "--prefs", prefs, "--script", file, "--watch", kWatch});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    lines = run.lines;
  }
  [[nodiscard]] const nlohmann::json& Last() const { return lines.back()["watch"]; }
};

std::string FreshPrefs() {
  return (std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json").string();
}

TEST(ScreenTutorialsSim, ASwipeShowsTheStepsTutorialPagingAwayHidesItAndComingBackShowsIt) {
  const std::string prefs = FreshPrefs();
  std::string script = kStart + Swipe(true);
  {
    const SimRun run(script, prefs);
    EXPECT_EQ(run.Last()["GameLogic.gameState"], 1);
    EXPECT_EQ(run.Last()["TutorialManager.tutorial1.active"], true);
  }
  script += Swipe(true);  // on to AR: its own tutorial, the steps one hidden
  {
    const SimRun run(script, prefs);
    EXPECT_EQ(run.Last()["GameLogic.gameState"], 2);
    EXPECT_EQ(run.Last()["TutorialManager.tutorial1.active"], false);
    EXPECT_EQ(run.Last()["TutorialManager.tutorial2.active"], true);
  }
  script += Swipe(false);  // back to steps: shown again, not closed yet
  {
    const SimRun run(script, prefs);
    EXPECT_EQ(run.Last()["GameLogic.gameState"], 1);
    EXPECT_EQ(run.Last()["TutorialManager.tutorial1.active"], true);
    EXPECT_EQ(run.Last()["TutorialManager.tutorial2.active"], false);
  }
  // Closed once: not again, by a swipe or a button, in this run or the next.
  script +=
      "{\"call\": \"TutorialManager.CloseTutorial\", \"arg\": \"TutorialManager.tutorial1\", "
      "\"frames\": 1}\n" +
      Swipe(true) + Swipe(false) + Call("Button_Functions.HomeState") +
      Call("Button_Functions.StepState");
  const SimRun closed(script, prefs);
  EXPECT_EQ(closed.Last()["GameLogic.gameState"], 1);
  EXPECT_EQ(closed.Last()["TutorialManager.tutorial1.active"], false);
  const SimRun next(kStart + Swipe(true), prefs);
  EXPECT_EQ(next.Last()["TutorialManager.tutorial1.active"], false);
}

TEST(ScreenTutorialsSim, EachWayToAScreenShowsItsTutorial) {
  const struct {
    const char* way;
    std::string lines;
  } ways[] = {{"button", "{\"click\": \"Button_Functions.stepsButtonSize\", \"frames\": 1}\n"},
              {"swipe", Swipe(true)},
              {"arrow", Call("Touch_Navigatio.PrevousPage", 1)}};
  for (const auto& w : ways) {
    const SimRun run(kStart + w.lines, FreshPrefs());
    EXPECT_EQ(run.Last()["GameLogic.gameState"], 1) << w.way;
    EXPECT_EQ(run.Last()["TutorialManager.tutorial1.active"], true) << w.way;
  }
}

TEST(ScreenTutorialsSim, TheSkinsTutorialBelongsToTheMenuAndGivesWayToInfo) {
  const std::string prefs = FreshPrefs();
  std::string script = kStart + Call("Button_Functions.CustomSkinsButton");
  EXPECT_EQ(SimRun(script, prefs).Last()["TutorialManager.tutorial4.active"], true);

  // Info opens over the menu: the skins tutorial goes, and comes back with the menu on top.
  script += Call("Button_Functions.InfoState", 0) + Call("Button_Functions.infoButton");
  EXPECT_EQ(SimRun(script, prefs).Last()["TutorialManager.tutorial4.active"], false);
  script += Call("Button_Functions.infoButton", 0) + Call("Button_Functions.BackButton");
  EXPECT_EQ(SimRun(script, prefs).Last()["TutorialManager.tutorial4.active"], true);

  // Closing the menu over steps: the menu's tutorial goes, the screen's comes.
  script += Call("Button_Functions.StepState") + Call("Button_Functions.CustomSkinsButton");
  const SimRun closed(script, prefs);
  EXPECT_EQ(closed.Last()["TutorialManager.tutorial4.active"], false);
  EXPECT_EQ(closed.Last()["TutorialManager.tutorial1.active"], true);
}

}  // namespace
