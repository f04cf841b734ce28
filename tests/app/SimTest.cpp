/*
 * Runs the `sim` and `check-scene` commands through RunWanderpet and judges them by what a caller
 * sees: the exit code, the parsed output lines and standard error. Where exact stat values matter,
 * the run loads a small scene from a temporary file, so the expected numbers follow from that
 * scene's fields. Scripts reach `sim` as a temporary file or on standard input, and are written
 * before the command starts. Wrong input is covered by two tables whose rows become named tests,
 * each expecting exit code 2 and exactly one line on standard error from `sim`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/SimRunner.h"

namespace {

using wp::testing::LogTexts;
using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

/// A hub with its bars and one object per screen group; stats below full so drains show.
const char* const kSmallScene = R"({
  "objects": [
    {"name": "Game", "components": {"GameLogic": {
      "orange": 50, "blue": 40, "green": 30, "statReduceTime": 100,
      "greenBar": "Bars/G", "orangeBar": "Bars/O", "blueBar": "Bars/B",
      "stepsObjects": ["Steps"], "arObjects": ["AR"], "exploreObjects": ["Explore"]}}},
    {"name": "Bars", "children": [
      {"name": "G", "components": {"Bar": {}}},
      {"name": "O", "components": {"Bar": {}}},
      {"name": "B", "components": {"Bar": {}}}]},
    {"name": "Steps", "active": false},
    {"name": "AR", "active": false},
    {"name": "Explore", "active": false}
  ]
})";

// Returns the path to pass to --scene. The file gets the same name on each call, so a test that
// needs a different scene should write its own under another name.
std::string SmallScene() {
  return WriteTempFile("small.scene.json", kSmallScene);
}

// Names no scene, so `sim` falls back to its default one.
TEST(Sim, PrintsOneLineForTheStartPhaseAndOnePerFrame) {
  const auto r =
      RunWanderpet({"sim", "--frames", "3", "--watch", "GameLogic.Happyness,GameLogic.orange"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 4U) << r.out;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.lines[i]["frame"], i);
    EXPECT_TRUE(r.lines[i]["watch"].contains("GameLogic.Happyness"));
    EXPECT_TRUE(r.lines[i]["watch"].contains("GameLogic.orange"));
  }
  EXPECT_EQ(r.lines[0]["time"], 0);
  // The output keeps the contract's spacing: "key": value, ...
  EXPECT_EQ(r.out.rfind("{\"frame\": 0, \"time\": 0, \"watch\": {", 0), 0U) << r.out;
}

TEST(Sim, DrainEveryFrameWhenTheTimerIsZero) {
  const auto r =
      RunWanderpet({"sim", "--scene", SmallScene(), "--frames", "3", "--set",
                    "GameLogic.statReduceTime=0", "--watch", "GameLogic.orange,GameLogic.blue"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 4U);
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(r.lines[frame]["watch"]["GameLogic.orange"], 50 - 5 * frame);
    EXPECT_EQ(r.lines[frame]["watch"]["GameLogic.blue"], 40 - 5 * frame);
    const auto texts = LogTexts(r.lines[frame]);
    // Exactly one message means that a frame neither misses its drain nor drains twice, and that
    // the stats share one message.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Stats reduced!"), 1) << r.lines[frame].dump();
  }
}

// The script's comment and blank line are skipped, leaving one frame from the first command and
// two after the call. The scene's statReduceTime of 100 keeps drains out of this short run, so
// orange must still be 50 at the end.
TEST(Sim, ScriptCallsRunBetweenFramesAndPathsIndexAndCount) {
  const std::string script =
      WriteTempFile("s.jsonl",
                    "# comment\n"
                    "\n"
                    "{\"dt\": 0.5, \"frames\": 1}\n"
                    "{\"call\": \"GameLogic.maxBarValues\", \"frames\": 2}\n");
  // One watch for each form of path: a count, an index, an index past the end, an element of a
  // list field, a list's length, a field reached through a reference, and a property of the object
  // that holds a component.
  const std::string watches =
      "count(GameLogic),GameLogic[0].orange,GameLogic[1],GameLogic.stepsObjects[0],"
      "GameLogic.stepsObjects.length,GameLogic.greenBar.value,Bar[2].name";
  const auto r =
      RunWanderpet({"sim", "--scene", SmallScene(), "--script", script, "--watch", watches});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 4U);
  // The last line, after all three frames.
  const auto& w = r.lines[3]["watch"];
  EXPECT_EQ(w["count(GameLogic)"], 1);
  EXPECT_EQ(w["GameLogic[0].orange"], 50);
  // Only one GameLogic exists, so index 1 gives null rather than stopping the run.
  EXPECT_TRUE(w["GameLogic[1]"].is_null());
  EXPECT_EQ(w["GameLogic.stepsObjects[0]"], "Steps");
  EXPECT_EQ(w["GameLogic.stepsObjects.length"], 1);
  // The path follows the greenBar reference to the bar itself, which shows the green stat of 30 as
  // 0.3.
  EXPECT_EQ(w["GameLogic.greenBar.value"], 0.3);
  // Indexes count from 0 in scene order, here G, O, B.
  EXPECT_EQ(w["Bar[2].name"], "B");
  // Three frames of 0.5 make 1.5: the dt set on the first command stays in force for the later
  // one, which gives none.
  EXPECT_EQ(r.lines[3]["time"], 1.5);
}

// A script path of "-" reads standard input, which is RunWanderpet's second argument here.
TEST(Sim, ScriptFromStandardInput) {
  const auto r = RunWanderpet(
      {"sim", "--scene", SmallScene(), "--script", "-", "--watch", "GameLogic.gameState"},
      "{\"frames\": 2}\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.lines.size(), 3U);
}

// The mistake stands after a command for five frames, so the empty output shows that the whole
// script is checked before the first frame runs. It uses the default scene because the small one
// has no TutorialManager.
TEST(Sim, ATypoInACallsObjectArgumentIsRefusedBeforeTheRun) {
  const std::string script = WriteTempFile(
      "typo.jsonl",
      "{\"frames\": 5}\n{\"call\": \"TutorialManager.CloseTutorial\", \"arg\": \"Nobody.x\"}\n");
  const auto r = RunWanderpet({"sim", "--script", script});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(":2: Nobody.x: no component class named 'Nobody'"), std::string::npos)
      << r.err;
  EXPECT_TRUE(r.lines.empty()) << r.out;
}

// One row of the refusal table. The mistake is either in `args` or on the second line of `script`,
// after a valid first line, so the reported line number is tested too.
struct BadInput {
  const char* name;
  std::vector<std::string> args;
  std::string script;    // written to a file and passed as --script when not empty
  std::string expected;  // part of the one message on standard error
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of BadInput.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const BadInput& bad, std::ostream* os) {
  *os << bad.name;
}

class SimRefuses : public ::testing::TestWithParam<BadInput> {};

TEST_P(SimRefuses, WithExitTwoAndOneMessage) {
  const BadInput& bad = GetParam();
  std::vector<std::string> args = {"sim", "--scene", SmallScene()};
  args.insert(args.end(), bad.args.begin(), bad.args.end());
  std::string scriptFile;
  if (!bad.script.empty()) {
    scriptFile = WriteTempFile("bad.jsonl", bad.script);
    args.insert(args.end(), {"--script", scriptFile});
  }
  const auto r = RunWanderpet(args);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(bad.expected), std::string::npos) << r.err;
  // One newline means one message, with no usage text or follow-on error after it.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // Rows that expect a line number must also name the script file, since the number means little
  // without it. Command-line mistakes have no file to name.
  if (!scriptFile.empty() && bad.expected.find(":2:") != std::string::npos) {
    EXPECT_NE(r.err.find(scriptFile), std::string::npos) << r.err;
  }
}

// The last argument turns each row's `name` into the test's name, so names must be unique and made
// of letters and digits. SeedBeyond64Bits passes 2^64, one more than an unsigned 64-bit number can
// hold, and BadDate asks for a month 13.
INSTANTIATE_TEST_SUITE_P(
    Table, SimRefuses,
    ::testing::Values(
        BadInput{"UnknownClass",
                 {"--watch", "Nobody.x"},
                 "",
                 "Nobody.x: no component class named 'Nobody'"},
        BadInput{"UnknownField",
                 {"--watch", "GameLogic.orang"},
                 "",
                 "GameLogic.orang: no field or object property 'orang'"},
        BadInput{"NotAList", {"--watch", "GameLogic.orange[0]"}, "", "GameLogic.orange[0]"},
        BadInput{"SetNotJson", {"--set", "GameLogic.orange=abc"}, "", "the value is not JSON"},
        BadInput{"SetWrongType", {"--set", "GameLogic.orange=\"x\""}, "", "expected a number"},
        BadInput{"SetNoEquals", {"--set", "GameLogic.orange"}, "", "expected PATH=JSON"},
        BadInput{"ScriptNotJson", {}, "{\"frames\": 1}\n{oops\n", ":2: not JSON"},
        BadInput{"ScriptUnknownKey",
                 {},
                 "{\"frames\": 1}\n{\"franes\": 1}\n",
                 ":2: unknown key 'franes'"},
        BadInput{"ScriptUnknownOperation",
                 {},
                 "{}\n{\"call\": \"GameLogic.Fly\"}\n",
                 ":2: \"call\": GameLogic has no operation 'Fly'"},
        BadInput{"ScriptArgMismatch",
                 {},
                 "{}\n{\"call\": \"GameLogic.maxBarValues\", \"arg\": 3}\n",
                 ":2: \"call\": maxBarValues takes no argument"},
        BadInput{"ScriptClickWithoutButton",
                 {},
                 "{}\n{\"click\": \"GameLogic\"}\n",
                 ":2: \"click\": 'Game' has no button"},
        BadInput{"BadFrames", {"--frames", "-1"}, "", "--frames"},
        BadInput{"SeedBeyond64Bits",
                 {"--seed", "18446744073709551616"},
                 "",
                 "--seed: expected a whole number"},
        BadInput{"BadDate", {"--today", "20261301"}, "", "--today: no such date"},
        BadInput{"ScriptBadDate",
                 {},
                 "{}\n{\"today\": \"2026-12-24\"}\n",
                 ":2: \"today\" takes a date as \"YYYYMMDD\""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// One row: a whole scene file, and a part of the message that both commands must give for it.
struct BadScene {
  const char* name;
  std::string contents;
  std::string expected;
};

void PrintTo(const BadScene& bad, std::ostream* os) {
  *os << bad.name;
}

class BadSceneFile : public ::testing::TestWithParam<BadScene> {};

// Gives both commands the same file, so that they agree on what a valid scene is. `sim` must also
// name the file and print no frame.
TEST_P(BadSceneFile, RefusedBySimAndCheckScene) {
  const std::string file = WriteTempFile("bad.scene.json", GetParam().contents);
  const auto sim = RunWanderpet({"sim", "--scene", file, "--frames", "1"});
  EXPECT_EQ(sim.exitCode, 2);
  EXPECT_NE(sim.err.find(file), std::string::npos) << sim.err;
  EXPECT_NE(sim.err.find(GetParam().expected), std::string::npos) << sim.err;
  EXPECT_EQ(std::count(sim.err.begin(), sim.err.end(), '\n'), 1) << sim.err;
  EXPECT_TRUE(sim.lines.empty());

  const auto check = RunWanderpet({"check-scene", file});
  EXPECT_EQ(check.exitCode, 2);
  EXPECT_NE(check.err.find(GetParam().expected), std::string::npos) << check.err;
  // The refusal belongs on standard error, so standard output must not carry it.
  EXPECT_EQ(check.out.find("error:"), std::string::npos) << check.out;
}

// The number rows hit the same limit from different sides: 1e300 and 1e39 are too big for a float,
// while -1e7 fits in one but lies outside -1000000 to 1000000. The path in the message, such as
// /objects/0/scale, counts objects from 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneFile,
    ::testing::Values(
        BadScene{
            "Typo",
            R"({"objects": [{"name": "G", "components": {"GameLogic": {"stepsPerOrang": 3}}}]})",
            "unknown field 'stepsPerOrang' on GameLogic"},
        BadScene{
            "WrongType",
            R"({"objects": [{"name": "G", "components": {"GameLogic": {"reduceAmount": "five"}}}]})",
            "GameLogic.reduceAmount: expected a number"},
        BadScene{"Truncated", R"({"objects": [{"name": "G", "components": {"GameLogic": {)",
                 "syntax error"},
        // Beyond float range it drew by turning infinity into an int.
        BadScene{"RectBeyondFloatRange",
                 R"({"objects": [{"name": "G", "rect": {"size": [1e300, 10]}}]})",
                 "/objects/0/rect/size: expected numbers from -1000000 to 1000000"},
        BadScene{"ScaleBeyondReason", R"({"objects": [{"name": "G", "scale": -1e7}]})",
                 "/objects/0/scale: expected numbers from -1000000 to 1000000"},
        BadScene{"PositionNotANumber", R"({"objects": [{"name": "G", "position": [0, 1e39, 0]}]})",
                 "/objects/0/position: expected numbers from -1000000 to 1000000"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Without a file the command checks its default scene. Warnings are looked for on standard output,
// where the next test finds them.
TEST(CheckScene, MainSceneHasNoErrorAndNoEmptyReference) {
  const auto r = RunWanderpet({"check-scene"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("warning:"), std::string::npos) << r.out;
}

// A GameLogic with no fields leaves its references unset. That is worth a warning but is no
// refusal, so the exit code stays 0.
TEST(CheckScene, ListsEmptyReferencesAsWarnings) {
  const std::string file = WriteTempFile(
      "empty.scene.json", R"({"objects": [{"name": "G", "components": {"GameLogic": {}}}]})");
  const auto r = RunWanderpet({"check-scene", file});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("warning: "), std::string::npos);
  EXPECT_NE(r.out.find("GameLogic.greenBar is empty"), std::string::npos) << r.out;
}

}  // namespace
