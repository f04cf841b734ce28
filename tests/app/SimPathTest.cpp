/*
 * Checks how the simulator resolves the component paths given to its watch, set and script
 * commands, when the component is inactive, gone, absent or ambiguous. A class name without an
 * index must match exactly one instance at the start, or the run is refused with exit code 2; if
 * that instance goes away later, the run carries on.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/SimRunner.h"

namespace {

using nlohmann::json;
using wp::testing::LogTexts;
using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

TEST(SimPath, AClosedPanelsComponentIsStillThereToWatch) {
  // The welcome popup's close button sits in the popup, which its click switches off.
  const std::string script = WriteTempFile(
      "close.jsonl", "{\"click\": \"CloseButtonTutorial\", \"frames\": 1}\n{\"frames\": 1}\n");
  const auto r = RunWanderpet(
      {"sim", "--script", script, "--watch", "CloseButtonTutorial.tutorialPopup.active"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 3U) << r.out;
  // The first line is the state before the click, so the popup is still open; the click takes
  // effect within frame 1.
  EXPECT_EQ(r.lines[0]["watch"]["CloseButtonTutorial.tutorialPopup.active"], true);
  EXPECT_EQ(r.lines[1]["watch"]["CloseButtonTutorial.tutorialPopup.active"], false);
  EXPECT_EQ(r.lines[2]["watch"]["CloseButtonTutorial.tutorialPopup.active"], false);
}

// The lifetime of 100 is far longer than the four frames, so it is not what ends the object.
TEST(SimPath, AGoneSingleInstancePrintsNullAndTakesNoCallClickOrTap) {
  // Trash away from the camera screen removes itself in its first frame step.
  const std::string scene = WriteTempFile("litter.scene.json", R"({"objects": [
    {"name": "Game", "components": {"GameLogic": {}}},
    {"name": "Litter", "components": {"TrashBehavior": {"lifeTime": 100}}}]})");
  // Frame 1 removes the trash, so the tap and the click that follow have no target, with or
  // without an index. The call asks for a second GameLogic where the scene has one. None of these
  // makes the run fail.
  const std::string script =
      WriteTempFile("litter.jsonl",
                    "{\"frames\": 1}\n"
                    "{\"tap\": \"TrashBehavior\", \"frames\": 1}\n"
                    "{\"click\": \"TrashBehavior[0]\", \"frames\": 1}\n"
                    "{\"call\": \"GameLogic[1].orangeFill\", \"frames\": 1}\n");
  const auto r = RunWanderpet({"sim", "--scene", scene, "--script", script, "--watch",
                               "TrashBehavior.lifeTime,count(TrashBehavior)"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 5U) << r.out;
  // The raw string needs its own delimiter, j, because the key count(TrashBehavior) is followed by
  // a quote, and that pair of characters would end a plain one.
  EXPECT_EQ(r.lines[0]["watch"], json::parse(R"j({"TrashBehavior.lifeTime": 100,
      "count(TrashBehavior)": 1})j"));
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_EQ(r.lines[frame]["watch"], json::parse(R"j({"TrashBehavior.lifeTime": null,
        "count(TrashBehavior)": 0})j"))
        << "frame " << frame;
  }
}

TEST(SimPath, ABareClassWithNoInstanceAtTheStartIsRefused) {
  const auto r = RunWanderpet({"sim", "--frames", "1", "--watch", "TrashBehavior.lifeTime"});
  EXPECT_EQ(r.exitCode, 2);
  // The whole error output is compared, so nothing else may be printed beside this line.
  EXPECT_EQ(r.err,
            "wanderpet sim: --watch TrashBehavior.lifeTime: no TrashBehavior in the scene\n");
}

TEST(SimPath, ABareClassWithSeveralInstancesAtTheStartIsRefused) {
  // The second sits on an inactive object: an instance all the same.
  const std::string scene = WriteTempFile("two.scene.json", R"({"objects": [
    {"name": "Game", "components": {"GameLogic": {}}},
    {"name": "A", "components": {"TrashBehavior": {}}},
    {"name": "B", "active": false, "components": {"TrashBehavior": {}}}]})");
  const auto r =
      RunWanderpet({"sim", "--scene", scene, "--frames", "1", "--watch", "TrashBehavior.lifeTime"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            "wanderpet sim: --watch TrashBehavior.lifeTime: 2 TrashBehavior in the scene; name one "
            "as TrashBehavior[i]\n");
}

TEST(SimPath, AFaultFromAnEmptyReferenceNamesTheField) {
  // The reference is emptied from the command line. The fault this causes in the frame step is
  // logged, and the run still ends with code 0.
  const auto r = RunWanderpet({"sim", "--frames", "1", "--set", "GameLogic.greenBar=null"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.lines.size(), 2U) << r.out;
  // Compares the frame's full list of log texts, so the fault must be its one entry.
  EXPECT_EQ(LogTexts(r.lines[1]),
            std::vector<std::string>{"GameLogic on 'Game': frame step failed: reference to a "
                                     "component is not set (empty: greenBar)"});
}

}  // namespace
