#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Scripts/ScreenState.h"
#include "tests/support/SimRunner.h"

namespace {

using nlohmann::json;
using namespace game::ScreenState;
using wp::testing::LogTexts;
using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

const std::string kState = "GameLogic.gameState";
const std::string kHistory = "Button_Functions.stateHistory";

// One script line that calls a handler and then runs one frame, so each call accounts for exactly
// one line of output. The newline is part of the string, which lets calls be joined with a plus.
std::string Call(const std::string& operation) {
  return R"({"call": "Button_Functions.)" + operation +
         R"(", "frames": 1})"
         "\n";
}
std::string Touch(const std::string& phase, int x) {
  return R"({"touch": {"phase": ")" + phase + R"(", "x": )" + std::to_string(x) +
         R"(, "y": 900}, "frames": 1})"
         "\n";
}
// Takes two frames, one for each phase of the touch. The state can change only in the second, so
// the row for the first repeats the row before it.
std::string Swipe(int fromX, int toX) {
  return Touch("began", fromX) + Touch("ended", toX);
}

TEST(MainSceneNavigation, HandlersBackAndSwipesGiveStateAndHistoryFrameByFrame) {
  struct Expected {
    int state;
    std::vector<int> history;
  };
  // The trailing numbers are the frames each call fills, and they are also the row numbers in the
  // table below. The lines add up to 22 frames; adding or removing one shifts every later row and
  // the log checks at the end.
  const std::string script = std::string("{\"frames\": 1}\n") +  // 1: the seed
                             Call("StepState") +                 // 2
                             Call("ARState") +                   // 3
                             Call("BackButton") +                // 4
                             Call("BackButton") +                // 5: emptied, then seeded again
                             Call("BackButton") +                // 6
                             Swipe(100, 900) +                   // 7, 8: right, from home
                             Swipe(100, 900) +                   // 9, 10
                             Call("ExploreState") +              // 11
                             Call("BackButton") +                // 12: back to the swiped-to AR
                             Swipe(900, 100) +                   // 13, 14: left
                             Call("InfoState") +                 // 15
                             Swipe(100, 900) +                   // 16, 17: the info screen stays
                             Call("BackButton") +                // 18
                             Call("ARState") +                   // 19
                             Swipe(900, 100) +                   // 20, 21
                             Call("BackButton");                 // 22: steps again, entry gone
  // Row 0 is the scene before the seed, with an empty history. A button puts the screen being left
  // on the history: row 3 leaves steps for AR and gets home, steps. Back takes the last entry off
  // and goes there, as in row 4. A swipe changes the screen but not the history: row 10 reaches AR
  // with only home recorded, and row 11 adds AR when the explore button leaves it. In row 22 the
  // last entry is the screen already showing, so back only shortens the history.
  const std::vector<Expected> expected = {
      {kHome, {}},
      {kHome, {kHome}},
      {kSteps, {kHome}},
      {kAR, {kHome, kSteps}},
      {kSteps, {kHome}},
      {kHome, {kHome}},
      {kHome, {kHome}},
      {kHome, {kHome}},
      {kSteps, {kHome}},
      {kSteps, {kHome}},
      {kAR, {kHome}},
      {kExplore, {kHome, kAR}},
      {kAR, {kHome}},
      {kAR, {kHome}},
      {kSteps, {kHome}},
      {kInfo, {kHome, kSteps}},
      {kInfo, {kHome, kSteps}},
      {kInfo, {kHome, kSteps}},
      {kSteps, {kHome}},
      {kAR, {kHome, kSteps}},
      {kAR, {kHome, kSteps}},
      {kSteps, {kHome, kSteps}},
      {kSteps, {kHome}},
  };

  const auto r = RunWanderpet(
      {"sim", "--script", WriteTempFile("nav.jsonl", script), "--watch", kState + "," + kHistory});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Must stop the test when it fails, since the loop reads a line for every expected row.
  ASSERT_EQ(r.lines.size(), expected.size()) << r.out;
  for (std::size_t frame = 0; frame < expected.size(); ++frame) {
    const json& watch = r.lines[frame]["watch"];
    EXPECT_EQ(watch[kState], expected[frame].state) << "frame " << frame;
    EXPECT_EQ(watch[kHistory], json(expected[frame].history)) << "frame " << frame;
  }
  // Arriving on steps asks for its tutorial, by a swipe as by a button.
  const std::vector<std::string> toSteps = {"Button pressed. ShowTutorial called with ID: 1"};
  EXPECT_EQ(LogTexts(r.lines[2]), toSteps);
  EXPECT_EQ(LogTexts(r.lines[8]), (std::vector<std::string>{"Right", toSteps[0]}));
  // Row 14 is the end of the left swipe from AR to steps. The gesture's own message comes first
  // and the tutorial request after it.
  EXPECT_EQ(LogTexts(r.lines[14]), (std::vector<std::string>{"Left", toSteps[0]}));
  // The swipe on the info screen is still noticed and logged, but no tutorial request follows
  // because the state does not change.
  EXPECT_EQ(LogTexts(r.lines[17]), std::vector<std::string>{"Right"});
}

TEST(MainSceneNavigation, ClosedTutorialsStayClosedInTheNextRunWithTheSamePrefs) {
  // Both runs are given this path, and the folder is new, so the first run starts without any
  // saved values and the second sees just what the first one saved.
  const std::string prefs = wp::testing::MakeTempDir() + "/prefs.json";
  const std::string watch =
      "TutorialManager.tutorial1.active,TutorialManager.tutorial3.active,"
      "CloseButtonTutorial.tutorialPopup.active,count(CloseButtonTutorial)";
  // The steps button shows the steps tutorial, its close control hides it for good; the
  // welcome popup's own button closes it. That button sits in the popup: once the popup is
  // closed its CloseButtonTutorial is on an inactive object, still there to watch and count.
  // The first frame seeds the history that the steps button needs.
  const std::string first =
      "{\"frames\": 1}\n"
      "{\"click\": \"Button_Functions.stepsButtonSize\", \"frames\": 1}\n"
      "{\"call\": \"TutorialManager.CloseTutorial\", \"arg\": \"TutorialManager.tutorial1\", "
      "\"frames\": 1}\n"
      "{\"click\": \"CloseButtonTutorial\", \"frames\": 1}\n";
  const auto r1 = RunWanderpet(
      {"sim", "--prefs", prefs, "--script", WriteTempFile("first.jsonl", first), "--watch", watch});
  ASSERT_EQ(r1.exitCode, 0) << r1.err;
  ASSERT_EQ(r1.lines.size(), 5U) << r1.out;
  EXPECT_EQ(r1.lines[0]["watch"], json::parse(R"j({"TutorialManager.tutorial1.active": false,
      "TutorialManager.tutorial3.active": false, "CloseButtonTutorial.tutorialPopup.active": true,
      "count(CloseButtonTutorial)": 1})j"));
  EXPECT_EQ(r1.lines[2]["watch"]["TutorialManager.tutorial1.active"], true);
  EXPECT_EQ(r1.lines[3]["watch"]["TutorialManager.tutorial1.active"], false);
  EXPECT_EQ(r1.lines[3]["watch"]["CloseButtonTutorial.tutorialPopup.active"], true);
  EXPECT_EQ(r1.lines[4]["watch"]["CloseButtonTutorial.tutorialPopup.active"], false);
  EXPECT_EQ(r1.lines[4]["watch"]["count(CloseButtonTutorial)"], 1);

  // Home, then the steps and explore buttons: only the explore tutorial is still to be seen.
  const std::string second =
      "{\"frames\": 1}\n"
      "{\"click\": \"Button_Functions.stepsButtonSize\", \"frames\": 1}\n"
      "{\"click\": \"Button_Functions.exploreButtonSize\", \"frames\": 1}\n";
  const auto r2 = RunWanderpet({"sim", "--prefs", prefs, "--script",
                                WriteTempFile("second.jsonl", second), "--watch", watch});
  ASSERT_EQ(r2.exitCode, 0) << r2.err;
  ASSERT_EQ(r2.lines.size(), 4U) << r2.out;
  EXPECT_EQ(r2.lines[0]["watch"]["CloseButtonTutorial.tutorialPopup.active"], false);
  EXPECT_EQ(r2.lines[2]["watch"]["TutorialManager.tutorial1.active"], false);
  EXPECT_EQ(r2.lines[3]["watch"]["TutorialManager.tutorial1.active"], false);
  // The explore tutorial was not closed in the first run. That it still opens shows that tutorials
  // are remembered one by one and not switched off together.
  EXPECT_EQ(r2.lines[3]["watch"]["TutorialManager.tutorial3.active"], true);
}

}  // namespace
