/*
 * Checks that two labels show the hub's counters as plain digits and that a missing reference
 * stops the frame step where it is needed. The scene sets both labels to a dash before the start
 * phase, so a label the step never reached can be recognised. The failure cases together pin the
 * order: hub, then Recycled, then discovery.
 */
#include "Assets/Scripts/RPoints.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Assets/Scripts/ArTestScene.h"

namespace game {
namespace {

using testing::ArTestScene;

struct LabelScene : ArTestScene {
  wp::Ref<RPoints> points;
  wp::Ref<wp::TextLabel> recycled;
  wp::Ref<wp::TextLabel> discovery;

  LabelScene() {
    recycled = rt.CreateObjectWith<wp::TextLabel>("Recycled");
    discovery = rt.CreateObjectWith<wp::TextLabel>("Discovery");
    points = rt.CreateObjectWith<RPoints>("Points");
    points->Recycled = recycled;
    points->discovery = discovery;
    points->gameLogic = hub;
    // Assigned as strings: GCC 12 at -O3 sees a false overlap in assigning the literal.
    recycled->text = std::string("-");
    discovery->text = std::string("-");
    rt.StartPhase();
  }
};

TEST(RPoints, LabelsShowThePlainDigitsOfTheTwoCounters) {
  struct Case {
    int rpoints;
    int gpoints;
    const char* recycled;
    const char* discovery;
  };
  // Covers zero, a minus sign and seven digits without grouping.
  for (const Case c : {Case{1250, 100, "1250", "100"}, Case{0, 7, "0", "7"},
                       Case{-40, 1234567, "-40", "1234567"}}) {
    LabelScene s;
    // Set after the start phase, so the labels can only be right if the frame step reads the
    // counters.
    s.hub->RPoints = c.rpoints;
    s.hub->GPoints = c.gpoints;
    s.rt.Step(0.1F);
    EXPECT_EQ(s.recycled->text, c.recycled);
    EXPECT_EQ(s.discovery->text, c.discovery);
  }
}

TEST(RPoints, AMissingReferenceEndsTheFrameStepAtThatPoint) {
  {
    LabelScene s;  // no Recycled: discovery stays as it was
    // Cleared after the start phase, so the failure falls in the frame step; the runtime logs it
    // once for the single frame and carries on.
    s.points->Recycled = {};
    s.rt.Step(0.1F);
    EXPECT_EQ(s.discovery->text, "-");
    EXPECT_EQ(s.Errors("RPoints on 'Points': frame step failed"), 1);
  }
  {
    LabelScene s;  // no discovery: Recycled is written first
    s.points->discovery = {};
    s.rt.Step(0.1F);
    // The hub's untouched counter is 0, which replaces the dash before the step fails on the
    // missing label.
    EXPECT_EQ(s.recycled->text, "0");
    EXPECT_EQ(s.Errors("RPoints on 'Points': frame step failed"), 1);
  }
  {
    LabelScene s;  // no hub: nothing is written
    s.points->gameLogic = {};
    s.rt.Step(0.1F);
    EXPECT_EQ(s.recycled->text, "-");
    EXPECT_EQ(s.discovery->text, "-");
    EXPECT_EQ(s.Errors("RPoints on 'Points': frame step failed"), 1);
  }
}

}  // namespace
}  // namespace game
