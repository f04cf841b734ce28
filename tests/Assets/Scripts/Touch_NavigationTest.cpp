/*
 * Drives the swipe navigation with made-up touches and checks which screen the hub ends on. A
 * swipe is the horizontal difference between the position recorded when the first touch began and
 * the one where it ended: to the left calls the next page, to the right the previous one. The
 * three main screens form a ring that home leads into, while information screens stay where they
 * are. NavigationScene supplies the hub, the skins menu and the log, and most tests call Start
 * before sending touches.
 */
#include "Assets/Scripts/Touch_Navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassInfo.h"
#include "tests/Assets/Scripts/NavigationScene.h"

namespace game {
namespace {

using namespace ScreenState;

using testing::NavigationScene;
using wp::TouchPhase;

/// A private position as the scene data carries it.
wp::Vec2 Position(Touch_Navigatio& swipes, const char* field) {
  // Looks the field up by its name in the class data, so the tests depend on the exact names
  // "startTouchPosition" and "endTouchPosition".
  return swipes.Class().FindField(field)->Get<wp::Vec2>(swipes);
}

TEST(Touch_Navigatio, SwipesPageByTheTable) {
  struct Row {
    int from;
    bool left;  // a swipe to the left calls NextPage
    int to;
  };
  const Row rows[] = {
      {kHome, true, kExplore},
      {kSteps, true, kExplore},
      {kAR, true, kSteps},
      {kExplore, true, kAR},
      {kInfo, true, kInfo},
      {kCredits, true, kCredits},
      {kHome, false, kSteps},
      {kSteps, false, kAR},
      {kAR, false, kExplore},
      {kExplore, false, kSteps},
      {kHowToPlay, false, kHowToPlay},
      {kQuorvale, false, kQuorvale},
  };
  for (const Row& row : rows) {
    NavigationScene s(row.from);
    s.Start();
    s.Frame();
    // Drops whatever the start and first frame logged, so that the size check below counts lines
    // from the swipe alone.
    s.log.Take();
    // One pixel is enough in either direction, as there is no minimum distance.
    s.Swipe(500, row.left ? 499.0F : 501.0F);
    EXPECT_EQ(s.state(), row.to) << row.from << (row.left ? " left" : " right");
    // The word is logged also when the screen does not change.
    EXPECT_EQ(s.log.Count(row.left ? "Left" : "Right"), 1) << row.from;
    EXPECT_EQ(s.log.entries().size(), 1U) << row.from;
  }
}

TEST(Touch_Navigatio, RepeatedSwipesCycleThroughTheMainScreens) {
  NavigationScene right;
  right.Start();
  // From home a swipe to the right enters the ring at steps, then goes on through AR and explore
  // and back to steps.
  for (const int expected : {kSteps, kAR, kExplore, kSteps, kAR}) {
    right.Swipe(100, 900);
    EXPECT_EQ(right.state(), expected);
  }
  NavigationScene left;
  left.Start();
  for (const int expected : {kExplore, kAR, kSteps, kExplore}) {
    left.Swipe(900, 100);
    EXPECT_EQ(left.state(), expected);
  }
}

TEST(Touch_Navigatio, ATapPagesNothingAndAFractionOfAPixelPages) {
  NavigationScene s(kSteps);
  s.Start();
  // Equal x positions count as a tap, which neither pages nor logs anything.
  s.Swipe(540.0F, 540.0F);
  EXPECT_EQ(s.state(), kSteps);
  EXPECT_TRUE(s.log.entries().empty());
  s.Swipe(540.0F, 540.25F);
  EXPECT_EQ(s.state(), kAR);
}

TEST(Touch_Navigatio, OpenSkinsMenuBlocksSwipesSilently) {
  NavigationScene s(kSteps);
  s.Start();
  s.Press("CustomSkinsButton");
  s.Swipe(100, 900);
  s.Swipe(900, 100);
  EXPECT_EQ(s.state(), kSteps);
  EXPECT_TRUE(s.log.entries().empty());
}

TEST(Touch_Navigatio, OnlyBeganAndEndedOfTheFirstTouchCount) {
  NavigationScene s(kSteps);
  s.Start();
  Touch_Navigatio& swipes = *s.swipes;

  s.Touch(TouchPhase::kBegan, 300, 40);
  s.Touch(TouchPhase::kMoved, 900, 50);
  s.Touch(TouchPhase::kStationary, 900, 50);
  // A cancelled touch records no end position, so the swipe it belonged to never pages.
  s.Touch(TouchPhase::kCancelled, 900, 60);
  EXPECT_EQ(Position(swipes, "startTouchPosition"), wp::Vec2(300, 40));
  EXPECT_EQ(Position(swipes, "endTouchPosition"), wp::Vec2(0, 0));
  EXPECT_EQ(s.state(), kSteps);

  // A second finger does not count, whatever it does.
  const wp::Touch second[] = {{TouchPhase::kMoved, {900, 0}, 0}, {TouchPhase::kEnded, {900, 0}, 1}};
  s.rt.input().SetTouches(second);
  s.Frame();
  EXPECT_EQ(s.state(), kSteps);

  // An end without a new beginning is measured from the last recorded start.
  const wp::Touch endFirst[] = {{TouchPhase::kEnded, {200, 70}, 0},
                                {TouchPhase::kBegan, {900, 0}, 1}};
  // The start is still x 300 from the first touch above. Ending at 200 is a swipe to the left,
  // which leads from steps to explore.
  s.rt.input().SetTouches(endFirst);
  s.Frame();
  EXPECT_EQ(Position(swipes, "endTouchPosition"), wp::Vec2(200, 70));
  EXPECT_EQ(s.state(), kExplore);  // left from steps
}

TEST(Touch_Navigatio, EndBeforeAnyBeginningIsMeasuredFromTheOrigin) {
  NavigationScene s;
  s.Start();
  // With no start recorded the position is still (0, 0), so x 5 lies to the right and home pages
  // to steps. The height of 800 plays no part.
  s.Touch(TouchPhase::kEnded, 5, 800);
  EXPECT_EQ(s.state(), kSteps);  // right of x 0
}

TEST(Touch_Navigatio, MissingReferencesFailOnlyWhereTheyAreUsed) {
  NavigationScene s(kSteps);
  s.swipes->skinsMenu = {};
  s.Start();
  s.Swipe(500, 500);  // a tap needs no skins menu
  EXPECT_TRUE(s.log.entries().empty());
  s.Swipe(500, 400);
  EXPECT_EQ(s.state(), kSteps);
  EXPECT_TRUE(s.log.Contains("Touch_Navigatio on 'Navigation': frame step failed"));
  // The skins menu is looked at before the word is logged, so a failure there leaves no "Left"
  // behind.
  EXPECT_EQ(s.log.Count("Left"), 0);

  s.swipes->gameLogic = {};
  // Called directly, the operation logs its word first and fails when it needs the hub, and Press
  // reports that failure as false.
  EXPECT_FALSE(s.Press(*s.swipes, "PrevousPage"));
  EXPECT_EQ(s.log.Count("Right"), 1);  // logged before the failure
  EXPECT_EQ(s.state(), kSteps);
}

}  // namespace
}  // namespace game
