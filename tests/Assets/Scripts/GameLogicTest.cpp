/*
 * Tests the game's central component by running whole frame steps on a small runtime and reading
 * back its fields, bars, log and fading objects. A frame step sums the stats, shows them on the
 * bars, clamps them and then pays any due point of orange, and the expected numbers depend on that
 * order. Tests set fields before the start phase when the start must see them, and after it when a
 * change of state is wanted. The fade tests also count running routines, which shows whether a
 * fade was started, replaced or finished.
 */
#include "Assets/Scripts/GameLogic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/FadeGroup.h"

namespace game {
namespace {

using namespace ScreenState;

/// 1/8 s frames: fade times add up exactly in floats.
constexpr float kDt = 0.125F;

/// A GameLogic on "Game" with its three bars and no drain (tests that drain set the period).
struct Game {
  // All three bars are set because a missing one ends the frame step early. The period of 1000 s
  // is far longer than any test here runs, so stats fall only where a test shortens it.
  Game() {
    rt.log().AddSink(log.AsSink());
    rt.SetDeltaTime(kDt);
    logic = rt.CreateObjectWith<GameLogic>("Game");
    logic->greenBar = rt.CreateObjectWith<wp::Bar>("GreenBar");
    logic->orangeBar = rt.CreateObjectWith<wp::Bar>("OrangeBar");
    logic->blueBar = rt.CreateObjectWith<wp::Bar>("BlueBar");
    logic->statReduceTime = 1000;
  }

  /// A screen group member; without `alpha` it has no fade group yet.
  wp::ObjectRef Item(const std::string& name, bool active, std::optional<float> alpha = 1.0F) {
    const wp::ObjectRef item = rt.CreateObject(name);
    item->SetActive(active);
    // The fade group is left out on request so that a test can see the logic add one itself.
    if (alpha) item->AddComponent<wp::FadeGroup>()->alpha = *alpha;
    return item;
  }
  // Needs a fade group on the item; for one made without it, call this only after a fade has added
  // the group.
  static float Alpha(const wp::ObjectRef& item) {
    return item->GetComponent<wp::FadeGroup>()->alpha;
  }

  // Runs the start phase, in which the fades for the starting state already take their first step.
  void Begin() { rt.StartPhase(); }
  void Frames(int count, float dt = kDt) {
    for (int i = 0; i < count; ++i) rt.Step(dt);
  }
  // Counts only entries at error level, so the info message of a drain does not disturb it.
  [[nodiscard]] int Errors() const {
    int errors = 0;
    for (const auto& e : log.entries()) errors += e.level == wp::LogLevel::kError ? 1 : 0;
    return errors;
  }

  wp::Runtime rt;
  wp::LogCollector log;
  wp::Ref<GameLogic> logic;
};

// --- The declaration the scene data is read by ---------------------------------------------

TEST(GameLogicDeclarationTest, FieldsInOrderWithTheirGroups) {
  using wp::FieldType;
  // Compared by index, so moving a field in the declaration fails here even if its name and type
  // stay the same.
  const struct {
    const char* name;
    FieldType type;
    const char* group;
  } expected[] = {
      {"gameState", FieldType::kInt, ""},
      {"arToggle", FieldType::kBool, ""},
      {"npcToggle", FieldType::kBool, ""},
      {"ActiveButtonScale", FieldType::kFloat, ""},
      {"Steps", FieldType::kInt, "Game Scoring"},
      {"distanceWalked", FieldType::kFloat, "Game Scoring"},
      {"RPoints", FieldType::kInt, "Game Scoring"},
      {"GPoints", FieldType::kInt, "Game Scoring"},
      {"orange", FieldType::kFloat, "Mascot stats"},
      {"blue", FieldType::kFloat, "Mascot stats"},
      {"green", FieldType::kFloat, "Mascot stats"},
      {"Happyness", FieldType::kFloat, "Mascot stats"},
      {"greenBar", FieldType::kComponent, "Bars"},
      {"orangeBar", FieldType::kComponent, "Bars"},
      {"blueBar", FieldType::kComponent, "Bars"},
      {"tempSteps", FieldType::kInt, "Temp values"},
      {"tempDistance", FieldType::kInt, "Temp values"},
      {"stepsPerOrange", FieldType::kInt, "Temp values"},
      {"DistancePerBlue", FieldType::kInt, "Temp values"},
      {"stepsObjects", FieldType::kObjectList, "Active Items in each state"},
      {"arObjects", FieldType::kObjectList, "Active Items in each state"},
      {"exploreObjects", FieldType::kObjectList, "Active Items in each state"},
      {"reduceAmount", FieldType::kFloat, "Active Items in each state"},
      {"statReduceTime", FieldType::kFloat, "Active Items in each state"},
      {"fadeDuration", FieldType::kFloat, "Fade Settings"},
  };
  const wp::ClassInfo& cls = GameLogic::StaticClass();
  // Stops the test on a different count, since the loop below would otherwise read past the end of
  // the expected table.
  ASSERT_EQ(cls.fields.size(), std::size(expected));
  for (std::size_t i = 0; i < cls.fields.size(); ++i) {
    EXPECT_EQ(cls.fields[i].name, expected[i].name);
    EXPECT_EQ(cls.fields[i].type, expected[i].type) << expected[i].name;
    EXPECT_EQ(cls.fields[i].group, expected[i].group) << expected[i].name;
  }
  // These are looked up by name and must take no argument.
  for (const char* op : {"orangeFill", "maxBarValues", "ActiveItems"}) {
    ASSERT_NE(cls.FindOperation(op), nullptr) << op;
    EXPECT_EQ(cls.FindOperation(op)->arg, wp::ArgType::kNone) << op;
  }
}

// --- The frame step ------------------------------------------------------------------------

struct StatsCase {
  // One row of stats before a frame step and what must hold after it. The bar values are the stats
  // divided by 100 as they were before the clamp, while orangeAfter and greenAfter are read after
  // the clamp and the orange point.
  const char* name;
  float orange, blue, green;
  int tempSteps, stepsPerOrange;
  // After one frame step:
  float happyness, greenBar, orangeBar, blueBar;
  float orangeAfter, greenAfter;
  int tempStepsAfter;
};

// Orange 150 with a due point shows the whole order: the sum is 150 + 100 + 100 = 350, the bar
// shows 1.5, the clamp brings orange to 100 and the point makes it 101. Clamping first would give
// 300 and a full bar; paying first would leave 100.
TEST(GameLogicFrameStepTest, SumsShowsClampsThenAddsOnePointOfOrange) {
  const StatsCase cases[] = {
      {"a due point, the extra steps dropped", 50, 60, 70, 7, 3, 180, 0.7F, 0.5F, 0.6F, 51, 70, 0},
      {"not yet due", 50, 60, 70, 2, 3, 180, 0.7F, 0.5F, 0.6F, 50, 70, 2},
      {"stepsPerOrange 0 pays every frame", 50, 60, 70, 0, 0, 180, 0.7F, 0.5F, 0.6F, 51, 70, 0},
      {"stepsPerOrange below 0 too", 50, 60, 70, 0, -2, 180, 0.7F, 0.5F, 0.6F, 51, 70, 0},
      {"full orange and a due point make 101", 100, 100, 100, 3, 3, 300, 1, 1, 1, 101, 100, 0},
      {"clamped to 100 before the point", 150, 100, 100, 3, 3, 350, 1, 1.5F, 1, 101, 100, 0},
      {"a talk at green 90 counts 120, then 100", 100, 100, 120, 0, 3, 320, 1.2F, 1, 1, 100, 100,
       0},
  };
  for (const StatsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.logic->orange = c.orange;
    g.logic->blue = c.blue;
    g.logic->green = c.green;
    // Reaching stepsPerOrange pays one point and resets the count to 0, however many steps there
    // were: 7 steps at 3 per point pay 1, not 2.
    g.logic->tempSteps = c.tempSteps;
    g.logic->stepsPerOrange = c.stepsPerOrange;
    g.Begin();

    g.Frames(1);

    EXPECT_FLOAT_EQ(g.logic->Happyness, c.happyness);
    EXPECT_FLOAT_EQ(g.logic->greenBar->value, c.greenBar);
    EXPECT_FLOAT_EQ(g.logic->orangeBar->value, c.orangeBar);
    EXPECT_FLOAT_EQ(g.logic->blueBar->value, c.blueBar);
    EXPECT_EQ(g.logic->orange, c.orangeAfter);
    EXPECT_EQ(g.logic->green, c.greenAfter);
    EXPECT_EQ(g.logic->tempSteps, c.tempStepsAfter);
  }
}

// The point is added after the clamp, so 101 lasts until the next frame step, which sums 101 + 100
// + 100 and shows 1.01 before it clamps.
TEST(GameLogicFrameStepTest, Orange101IsSummedAndShownOnceThenClamped) {
  Game g;
  g.logic->tempSteps = 3;
  g.Begin();
  g.Frames(1);
  ASSERT_EQ(g.logic->orange, 101);

  g.Frames(1);

  EXPECT_EQ(g.logic->Happyness, 301);
  EXPECT_FLOAT_EQ(g.logic->orangeBar->value, 1.01F);
  EXPECT_EQ(g.logic->orange, 100);
}

// The limit is strict: 30 steps bring nobody, while 31 set npcToggle and reset the count. With the
// companion already there the count of 5 stays as it is.
TEST(GameLogicFrameStepTest, TheCompanionComesAfterMoreThan30Steps) {
  const struct {
    int tempDistance;
    bool npcBefore;
    bool npcAfter;
    int tempDistanceAfter;
  } cases[] = {{30, false, false, 30}, {31, false, true, 0}, {5, true, true, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tempDistance);
    Game g;
    g.logic->tempDistance = c.tempDistance;
    g.logic->npcToggle = c.npcBefore;
    g.Begin();
    g.Frames(1);
    EXPECT_EQ(g.logic->npcToggle, c.npcAfter);
    EXPECT_EQ(g.logic->tempDistance, c.tempDistanceAfter);
  }
}

TEST(GameLogicFrameStepTest, ArToggleSurvivesOnlyTheArScreen) {
  // Includes values below and above the known states, which must clear the toggle just like the
  // other screens.
  for (const int state : {kAR, kHome, kSteps, kExplore, kInfo, kHowToPlay, kQuorvale, kCredits, -1,
                          kCredits + 1, 99}) {
    SCOPED_TRACE(state);
    Game g;
    g.Begin();
    g.logic->gameState = state;
    g.logic->arToggle = true;
    g.Frames(1);
    EXPECT_EQ(g.logic->arToggle, state == kAR);
  }
}

// --- The drain -----------------------------------------------------------------------------

TEST(GameLogicDrainTest, AReduceTimeOf0DrainsEveryFrameStep) {
  Game g;
  g.logic->statReduceTime = 0;
  g.Begin();

  g.Frames(1);
  // Each drain takes 5 from each of the three stats, so the sum goes from 300 to 285 one frame
  // later.
  EXPECT_EQ(g.logic->Happyness, 300) << "summed before the drain";
  g.Frames(1);
  EXPECT_EQ(g.logic->Happyness, 285);
  g.Frames(1);

  EXPECT_EQ(g.logic->orange, 85);
  EXPECT_EQ(g.logic->blue, 85);
  EXPECT_EQ(g.logic->green, 85);
  EXPECT_EQ(g.log.Count("Stats reduced!"), 3);
  // A drain is ordinary play and must not log a warning or an error.
  for (const auto& e : g.log.entries()) EXPECT_EQ(e.level, wp::LogLevel::kInfo);
}

TEST(GameLogicDrainTest, DrainsOnceThePeriodIsReachedAndDropsTheExcess) {
  Game g;
  g.logic->statReduceTime = 0.3F;  // frames of 0.125 s: due in the third, and again in the sixth
  g.Begin();
  std::vector<int> drains;
  for (int frame = 0; frame < 6; ++frame) {
    g.Frames(1);
    drains.push_back(g.log.Count("Stats reduced!"));
  }
  EXPECT_EQ(drains, (std::vector<int>{0, 0, 1, 1, 1, 2}));
  EXPECT_EQ(g.logic->timerForTest(), 0);
}

// Orange 3 less 5 would be -2 and must end at 0, while green still loses its full 5.
TEST(GameLogicDrainTest, ADrainNeverTakesAStatBelow0) {
  Game g;
  g.logic->statReduceTime = 0;
  g.logic->reduceAmount = 5;
  g.logic->orange = 3;
  g.logic->blue = 0;
  g.Begin();
  g.Frames(1);
  EXPECT_EQ(g.logic->orange, 0);
  EXPECT_EQ(g.logic->blue, 0);
  EXPECT_EQ(g.logic->green, 95);
}

// --- A missing bar -------------------------------------------------------------------------

TEST(GameLogicFailureTest, AMissingBarEndsTheFrameStepAfterHappyness) {
  const struct {
    const char* missing;
    bool greenShown, orangeShown, blueShown;
  } cases[] = {
      {"green", false, false, false}, {"orange", true, false, false}, {"blue", true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    Game g;
    const wp::ObjectRef shown = g.Item("Shown", false, 0.0F);
    g.logic->stepsObjects = {shown};
    // Copies of the references keep each bar readable after the logic's own reference is cleared.
    const wp::Ref<wp::Bar> green = g.logic->greenBar;
    const wp::Ref<wp::Bar> orange = g.logic->orangeBar;
    const wp::Ref<wp::Bar> blue = g.logic->blueBar;
    const std::string missing = c.missing;
    (missing == "green"    ? g.logic->greenBar
     : missing == "orange" ? g.logic->orangeBar
                           : g.logic->blueBar) = {};
    // These values make each later part of the frame step due at once: a drain, a clamp of orange,
    // a point of orange and a companion. Whichever part ran by mistake would leave a visible
    // change.
    g.logic->statReduceTime = 0;
    g.logic->orange = 120;
    g.logic->tempSteps = 5;
    g.logic->tempDistance = 40;
    g.Begin();
    g.logic->gameState = kSteps;
    g.logic->arToggle = true;

    g.Frames(1);

    // 120 + 100 + 100, taken before the first bar is touched.
    EXPECT_EQ(g.logic->Happyness, 320);
    EXPECT_EQ(green->value != 0, c.greenShown);
    EXPECT_EQ(orange->value != 0, c.orangeShown);
    EXPECT_EQ(blue->value != 0, c.blueShown);
    EXPECT_EQ(g.logic->orange, 120) << "no clamp";
    EXPECT_EQ(g.logic->tempSteps, 5) << "no point of orange";
    EXPECT_FALSE(shown->activeSelf()) << "no fade";
    EXPECT_TRUE(g.logic->arToggle);
    EXPECT_FALSE(g.logic->npcToggle);
    EXPECT_EQ(g.log.Count("Stats reduced!"), 0);
    EXPECT_EQ(g.Errors(), 1);
    EXPECT_TRUE(g.log.Contains("GameLogic on 'Game': frame step failed"));
  }
}

// --- The operations the scene may bind -------------------------------------------------------

TEST(GameLogicOperationsTest, OrangeFillAndMaxBarValues) {
  Game g;
  const wp::ClassInfo& cls = GameLogic::StaticClass();
  g.logic->tempSteps = 2;
  g.rt.Invoke(*g.logic, *cls.FindOperation("orangeFill"), {});
  EXPECT_EQ(g.logic->orange, 100) << "not due yet";
  g.logic->tempSteps = 3;
  g.rt.Invoke(*g.logic, *cls.FindOperation("orangeFill"), {});
  EXPECT_EQ(g.logic->orange, 101);
  EXPECT_EQ(g.logic->tempSteps, 0);

  g.logic->blue = 100.5F;
  g.logic->green = 99;
  g.rt.Invoke(*g.logic, *cls.FindOperation("maxBarValues"), {});
  // Only stats above 100 change; green at 99 keeps its value.
  EXPECT_EQ(g.logic->orange, 100);
  EXPECT_EQ(g.logic->blue, 100);
  EXPECT_EQ(g.logic->green, 99);
}

// --- Screen group fades --------------------------------------------------------------------

TEST(GameLogicFadeTest, AtStartInState0EveryGroupFadesOut) {
  Game g;
  const wp::ObjectRef half = g.Item("Half", true, 0.6F);
  const wp::ObjectRef hidden = g.Item("Hidden", false, 0.9F);
  const wp::ObjectRef bare = g.Item("Bare", true, std::nullopt);
  g.logic->stepsObjects = {half, hidden};
  g.logic->arObjects = {bare};

  g.Begin();

  // The first step runs inside the start, with the frame time to come.
  EXPECT_FLOAT_EQ(Game::Alpha(half), 0.6F * 0.75F);
  EXPECT_FLOAT_EQ(Game::Alpha(bare), 0.75F) << "a new fade group starts at opacity 1";
  EXPECT_EQ(Game::Alpha(hidden), 0) << "an inactive object gets 0 at once";
  EXPECT_FALSE(hidden->activeSelf());
  // One routine each for the two active objects; the inactive one is settled without a routine.
  EXPECT_EQ(g.rt.runningRoutines(), 2U);
  EXPECT_EQ(g.logic->lastGameStateForTest(), 0);

  // The start has already recorded state 0 as the last state, so the first frame step sees no
  // change and must not fade the groups again.
  g.Frames(1);
  EXPECT_EQ(g.rt.runningRoutines(), 2U) << "the first frame step starts no fade";
}

// Opacity 0 and deactivation are separate steps: the object is still active in the frame that
// reaches 0, and its routine ends one frame later.
TEST(GameLogicFadeTest, AFadeOutReachesZeroThenDeactivatesInTheNextStep) {
  Game g;
  const wp::ObjectRef item = g.Item("Item", true);
  g.logic->exploreObjects = {item};
  g.Begin();
  std::vector<float> alphas{Game::Alpha(item)};
  for (int frame = 0; frame < 3; ++frame) {
    g.Frames(1);
    alphas.push_back(Game::Alpha(item));
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.75F, 0.5F, 0.25F, 0}));
  EXPECT_TRUE(item->activeSelf());

  g.Frames(1);
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(g.rt.runningRoutines(), 0U);
}

// A fade-in starts from the opacity the object has, so 0.2 gains a quarter of the missing 0.8 and
// reaches 0.4. An object without a fade group gets one at opacity 1 and so has nothing left to
// gain.
TEST(GameLogicFadeTest, AnInactiveObjectFadingInIsActivatedAtOnce) {
  Game g;
  const wp::ObjectRef faint = g.Item("Faint", false, 0.2F);
  const wp::ObjectRef bare = g.Item("Bare", true, std::nullopt);
  g.logic->gameState = kExplore;
  g.logic->exploreObjects = {faint, bare};

  g.Begin();

  EXPECT_TRUE(faint->activeSelf());
  EXPECT_FLOAT_EQ(Game::Alpha(faint), 0.2F + 0.8F * 0.25F);
  EXPECT_EQ(Game::Alpha(bare), 1) << "a first fade-in shows no change";
  g.Frames(4);
  EXPECT_EQ(Game::Alpha(faint), 1);
  EXPECT_TRUE(faint->activeSelf());
}

// The whole fade is over inside the start, deactivation included, whereas a positive duration
// leaves deactivation to the following step. Negative durations count as 0.
TEST(GameLogicFadeTest, AFadeDurationOf0OrLessEndsEveryFadeInItsFirstStep) {
  for (const float duration : {0.0F, -1.0F}) {
    SCOPED_TRACE(duration);
    Game g;
    const wp::ObjectRef in = g.Item("In", false, 0.0F);
    const wp::ObjectRef out = g.Item("Out", true, 1.0F);
    g.logic->fadeDuration = duration;
    g.logic->gameState = kSteps;
    g.logic->stepsObjects = {in};
    g.logic->arObjects = {out};

    g.Begin();

    EXPECT_TRUE(in->activeSelf());
    EXPECT_EQ(Game::Alpha(in), 1);
    EXPECT_FALSE(out->activeSelf());
    EXPECT_EQ(Game::Alpha(out), 0);
    EXPECT_EQ(g.rt.runningRoutines(), 0U);
  }
}

TEST(GameLogicFadeTest, AFrameTimeAsLongAsTheFadeEndsItInOneStep) {
  Game g;
  const wp::ObjectRef steps = g.Item("Steps", true);
  const wp::ObjectRef ar = g.Item("Ar", false, 0.0F);
  g.logic->gameState = kSteps;
  g.logic->stepsObjects = {steps};
  g.logic->arObjects = {ar};
  g.Begin();
  // Eight frames are 1 s, twice the default fade, so the fades from the start are finished before
  // the state changes.
  g.Frames(8);

  g.logic->gameState = kAR;
  g.Frames(1, 0.5F);

  EXPECT_EQ(Game::Alpha(steps), 0);
  EXPECT_TRUE(steps->activeSelf()) << "deactivated by the following step";
  EXPECT_EQ(Game::Alpha(ar), 1);
  g.Frames(1);
  EXPECT_FALSE(steps->activeSelf());
  EXPECT_EQ(g.rt.runningRoutines(), 0U);
}

// Opacity follows from the total time since the fade began and the current duration, not from the
// opacity of the last frame. After two frames 0.25 s have passed, which at 1 s leaves 0.75, the
// same value as before the change.
TEST(GameLogicFadeTest, ChangingFadeDurationChangesRunningFadesFromTheirNextStep) {
  Game g;
  const wp::ObjectRef item = g.Item("Item", true);
  g.logic->stepsObjects = {item};
  g.Begin();
  ASSERT_FLOAT_EQ(Game::Alpha(item), 0.75F);

  g.logic->fadeDuration = 1;
  g.Frames(1);

  EXPECT_FLOAT_EQ(Game::Alpha(item), 0.75F) << "0.25 s of 1 s";
}

// State changes are noticed only by comparing at the frame step, so a value set and set back
// between two steps goes unseen.
TEST(GameLogicFadeTest, AStateChangedAndChangedBackStartsNoFade) {
  Game g;
  const wp::ObjectRef item = g.Item("Item", false, 0.0F);
  g.logic->stepsObjects = {item};
  g.Begin();
  g.Frames(1);

  g.logic->gameState = kSteps;
  g.logic->gameState = kHome;
  g.Frames(1);

  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(g.rt.runningRoutines(), 0U);
}

// The steps group is shown first, so that its disappearance is caused by the unknown state and not
// by the start.
TEST(GameLogicFadeTest, AStateOutside0To7ShowsNoGroup) {
  Game g;
  const wp::ObjectRef steps = g.Item("Steps", true);
  const wp::ObjectRef ar = g.Item("Ar", true);
  const wp::ObjectRef explore = g.Item("Explore", true);
  g.logic->gameState = kSteps;
  g.logic->stepsObjects = {steps};
  g.logic->arObjects = {ar};
  g.logic->exploreObjects = {explore};
  g.Begin();
  g.Frames(8);
  ASSERT_TRUE(steps->activeSelf());

  g.logic->gameState = kCredits + 1;
  g.Frames(8);

  for (const wp::ObjectRef& item : {steps, ar, explore}) {
    EXPECT_FALSE(item->activeSelf()) << item->name();
    EXPECT_EQ(Game::Alpha(item), 0) << item->name();
  }
}

// An empty reference and a destroyed object come before the valid one, so the item fades only if
// the loop carries on past both.
TEST(GameLogicFadeTest, MissingOrRemovedElementsAreSkippedWithoutAMessage) {
  Game g;
  const wp::ObjectRef gone = g.Item("Gone", true);
  g.rt.scene().DestroyNow(gone.id());
  const wp::ObjectRef item = g.Item("Item", true);
  g.logic->stepsObjects = {wp::ObjectRef(), gone, item};

  g.Begin();

  EXPECT_FLOAT_EQ(Game::Alpha(item), 0.75F);
  EXPECT_TRUE(g.log.entries().empty());
}

TEST(GameLogicFadeTest, ComingBackWithinTheFadeLeavesTheGroupShown) {
  // A newer fade of an object ends the older one: the fade-out that was under way when the
  // player came back must not deactivate the object when it would have ended.
  Game g;
  const wp::ObjectRef item = g.Item("Item", true);
  g.logic->gameState = kSteps;
  g.logic->stepsObjects = {item};
  g.Begin();
  g.Frames(8);

  g.logic->gameState = kHome;
  g.Frames(1);
  ASSERT_FLOAT_EQ(Game::Alpha(item), 0.75F);
  g.logic->gameState = kSteps;
  g.Frames(1);
  // A single routine is left because the new fade replaced the old one for this object; two would
  // mean that both still write its opacity.
  EXPECT_EQ(g.rt.runningRoutines(), 1U);
  // Runs well past the moment at which the replaced fade-out would have deactivated the item.
  g.Frames(8);

  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(Game::Alpha(item), 1);
  EXPECT_EQ(g.rt.runningRoutines(), 0U);
}

}  // namespace
}  // namespace game
