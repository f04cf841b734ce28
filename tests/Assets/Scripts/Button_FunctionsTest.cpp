#include "Assets/Scripts/Button_Functions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Assets/Scripts/ScreenState.h"
#include "tests/Assets/Scripts/NavigationScene.h"

namespace game {
namespace {

using namespace ScreenState;

using testing::NavigationScene;
using History = std::vector<int>;

TEST(Button_Functions, HistoryKeepsNoEqualNeighboursAndBackEmptiesIt) {
  NavigationScene s;
  s.Start();
  s.Frame();
  EXPECT_EQ(s.history(), History{kHome});

  // The current screen's own handler changes nothing.
  EXPECT_TRUE(s.Press("HomeState"));
  EXPECT_EQ(s.state(), kHome);
  EXPECT_EQ(s.history(), History{kHome});

  s.Press("StepState");  // home is already last: not appended twice
  EXPECT_EQ(s.state(), kSteps);
  EXPECT_EQ(s.history(), History{kHome});
  s.Press("ARState");
  EXPECT_EQ(s.state(), kAR);
  EXPECT_EQ(s.history(), (History{kHome, kSteps}));
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kSteps);
  EXPECT_EQ(s.history(), History{kHome});
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kHome);
  EXPECT_TRUE(s.history().empty());
  s.Frame();
  EXPECT_EQ(s.history(), History{kHome});
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kHome);
  EXPECT_TRUE(s.history().empty());
}

TEST(Button_Functions, EveryHandlerEntersItsState) {
  const std::pair<const char*, int> handlers[] = {
      {"HomeState", kHome},         {"StepState", kSteps},     {"ARState", kAR},
      {"ExploreState", kExplore},   {"InfoState", kInfo},      {"htpState", kHowToPlay},
      {"quorvaleState", kQuorvale}, {"creditsState", kCredits}};
  NavigationScene s(kCredits);
  s.Start();
  s.Frame();
  History expected = {kHome};
  for (const auto& [handler, state] : handlers) {
    expected.push_back(s.state());
    s.Press(handler);
    EXPECT_EQ(s.state(), state) << handler;
    EXPECT_EQ(s.history(), expected) << handler;
  }
}

TEST(Button_Functions, SeedIsHomeWhateverTheStartingScreen) {
  NavigationScene s(kAR);
  s.Start();
  s.Frame();
  EXPECT_EQ(s.history(), History{kHome});
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kHome);
}

TEST(Button_Functions, EmptyHistoryFailsAndChangesNothing) {
  NavigationScene s(kExplore);
  s.Start();  // no frame step yet: the history is still empty

  EXPECT_FALSE(s.Press("StepState"));
  EXPECT_FALSE(s.Press("BackButton"));
  EXPECT_EQ(s.state(), kExplore);
  EXPECT_TRUE(s.history().empty());
  EXPECT_TRUE(s.log.Contains("Button_Functions on 'Navigation': StepState failed"));
  EXPECT_TRUE(s.log.Contains("Button_Functions on 'Navigation': BackButton failed"));
  EXPECT_TRUE(s.log.Contains("outside a list of 0"));

  // The current screen's handler returns before reading the history.
  EXPECT_TRUE(s.Press("ExploreState"));
}

TEST(Button_Functions, SwipesRecordNothingSoBackSkipsThem) {
  NavigationScene s;
  s.Start();
  s.Frame();
  s.Swipe(500, 600);  // right: home -> steps
  s.Swipe(500, 600);  // right: steps -> AR
  EXPECT_EQ(s.state(), kAR);
  EXPECT_EQ(s.history(), History{kHome});
  s.Press("ExploreState");
  EXPECT_EQ(s.history(), (History{kHome, kAR}));
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kAR);

  // On AR with [home, steps], a swipe to steps and Back: steps again, and the entry is gone.
  s.buttons->stateHistory = {kHome, kSteps};
  s.hub->gameState = kAR;
  s.Swipe(600, 500);  // left: AR -> steps
  EXPECT_EQ(s.state(), kSteps);
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kSteps);
  EXPECT_EQ(s.history(), History{kHome});

  // Steps by handler, AR by swipe: Back goes home, not to steps.
  s.hub->gameState = kHome;
  s.Press("StepState");
  s.Swipe(500, 600);
  EXPECT_EQ(s.state(), kAR);
  s.Press("BackButton");
  EXPECT_EQ(s.state(), kHome);
}

TEST(Button_Functions, NavigationButtonOfTheCurrentMainScreenIsEnlarged) {
  struct Row {
    int state;
    float steps, ar, explore;
  };
  const Row rows[] = {{kHome, 1, 1, 1},       {kSteps, 1.5F, 1, 1}, {kAR, 1, 1.5F, 1},
                      {kExplore, 1, 1, 1.5F}, {kInfo, 1, 1, 1},     {kHowToPlay, 1, 1, 1},
                      {kQuorvale, 1, 1, 1},   {kCredits, 1, 1, 1},  {-1, 1, 1, 1}};
  NavigationScene s;
  s.Start();
  s.Frame();
  s.hub->ActiveButtonScale = 1.5F;
  for (const Row& row : rows) {
    s.hub->gameState = row.state;
    s.Frame();
    const Button_Functions& b = *s.buttons;
    EXPECT_EQ(b.stepsButtonSize->localScale(), wp::Vec3(row.steps)) << row.state;
    EXPECT_EQ(b.ARButtonSize->localScale(), wp::Vec3(row.ar)) << row.state;
    EXPECT_EQ(b.exploreButtonSize->localScale(), wp::Vec3(row.explore)) << row.state;
  }
}

TEST(Button_Functions, BarsHideFromHowToPlayOnStayOnInfoAndShowOnceOnArrival) {
  NavigationScene s;
  s.Start();
  wp::GameObject& bars = *s.buttons->bars;
  bars.SetActive(false);
  s.Frame();  // the first frame step shows them
  EXPECT_TRUE(bars.activeSelf());
  EXPECT_TRUE(s.buttons->barToggle);

  for (const int state : {kHowToPlay, kQuorvale, kCredits}) {
    s.hub->gameState = state;
    bars.SetActive(true);
    s.Frame();
    EXPECT_FALSE(bars.activeSelf()) << state;  // at every frame step
    EXPECT_FALSE(s.buttons->barToggle) << state;
  }

  // The info screen leaves them as they are, hidden or shown.
  s.hub->gameState = kInfo;
  s.Frame();
  EXPECT_FALSE(bars.activeSelf());
  bars.SetActive(true);
  s.Frame();
  EXPECT_TRUE(bars.activeSelf());
  EXPECT_FALSE(s.buttons->barToggle);

  // Back on a main screen the skins menu keeps them hidden until it closes...
  s.hub->gameState = kSteps;
  s.Frame();
  s.Press("CustomSkinsButton");
  EXPECT_TRUE(s.buttons->skinsMenu->activeSelf());
  EXPECT_FALSE(bars.activeSelf());
  s.Frame();
  s.hub->gameState = kExplore;
  s.Frame();
  EXPECT_FALSE(bars.activeSelf());
  s.Press("CustomSkinsButton");
  EXPECT_FALSE(s.buttons->skinsMenu->activeSelf());
  EXPECT_TRUE(bars.activeSelf());
  EXPECT_TRUE(s.buttons->barToggle);  // the menu does not touch it

  // ...unless a visit to how to play or later and back shows them with the menu still open.
  s.Press("CustomSkinsButton");
  s.hub->gameState = kHowToPlay;
  s.Frame();
  s.hub->gameState = kHome;
  s.Frame();
  EXPECT_TRUE(bars.activeSelf());
  EXPECT_TRUE(s.buttons->skinsMenu->activeSelf());
}

TEST(Button_Functions, ArToggleSwitchesTheCameraViewBothWays) {
  NavigationScene s(kAR);
  s.Start();
  s.Frame();
  const Button_Functions& b = *s.buttons;
  const auto view = [&] {
    return std::vector<bool>{b.arStart->activeSelf(), b.arExit->activeSelf(),
                             b.arCamera->activeSelf(), s.hub->arToggle};
  };
  s.Press("arToggleButton");
  EXPECT_EQ(view(), (std::vector<bool>{false, true, true, true}));
  s.Frame();  // the AR screen keeps the view on
  EXPECT_EQ(view(), (std::vector<bool>{false, true, true, true}));
  s.Press("arToggleButton");
  EXPECT_EQ(view(), (std::vector<bool>{true, false, false, false}));
}

TEST(Button_Functions, CameraViewIsCleanedUpOutsideTheArScreen) {
  NavigationScene s;
  s.Start();
  s.Frame();
  const Button_Functions& b = *s.buttons;

  // Pressed on the home screen with the view off: the next frame step takes it back down,
  // except for arStart, which stays hidden.
  s.Press("arToggleButton");
  EXPECT_TRUE(s.hub->arToggle);
  s.Frame();
  EXPECT_FALSE(b.arStart->activeSelf());
  EXPECT_FALSE(b.arExit->activeSelf());
  EXPECT_FALSE(b.arCamera->activeSelf());
  EXPECT_FALSE(s.hub->arToggle);

  // Back on the AR screen neither control shows, and the next press turns the view off.
  s.Press("ARState");
  s.Frame();
  EXPECT_FALSE(b.arStart->activeSelf());
  EXPECT_FALSE(b.arExit->activeSelf());
  s.Press("arToggleButton");
  EXPECT_TRUE(b.arStart->activeSelf());
  EXPECT_FALSE(b.arExit->activeSelf());
  EXPECT_FALSE(b.arCamera->activeSelf());
  EXPECT_FALSE(s.hub->arToggle);
}

TEST(Button_Functions, TalkOpensThenClosesAndPays) {
  NavigationScene s;
  s.Start();
  s.Frame();
  s.hub->green = 90;
  s.hub->npcToggle = true;

  s.Press("npcTalk");
  EXPECT_TRUE(s.buttons->speach->activeSelf());
  EXPECT_TRUE(s.hub->npcToggle);
  EXPECT_EQ(s.hub->green, 90);
  EXPECT_EQ(s.hub->GPoints, 0);

  s.Press("npcTalk");
  EXPECT_FALSE(s.buttons->speach->activeSelf());
  EXPECT_FALSE(s.hub->npcToggle);
  EXPECT_EQ(s.hub->green, 120);
  EXPECT_EQ(s.hub->GPoints, 100);
  s.Frame();
  EXPECT_EQ(s.hub->green, 100);

  // No companion needed: two more presses pay again.
  s.Press("npcTalk");
  s.Press("npcTalk");
  EXPECT_EQ(s.hub->GPoints, 200);
  EXPECT_EQ(s.state(), kHome);
}

TEST(Button_Functions, OverlayTogglesFlipOnlyTheirOwnOverlay) {
  NavigationScene s;
  s.Start();
  s.Frame();
  Button_Functions& b = *s.buttons;
  const std::pair<const char*, wp::ObjectRef> toggles[] = {{"infoButton", b.infoScreen},
                                                           {"htpButton", b.howToPlay},
                                                           {"quorvaleButton", b.quorvaleScreen},
                                                           {"creditsButton", b.creditsScreen}};
  for (const auto& [operation, overlay] : toggles) {
    s.Press(operation);
    int shown = 0;
    for (const auto& other : toggles) shown += other.second->activeSelf() ? 1 : 0;
    EXPECT_TRUE(overlay->activeSelf()) << operation;
    EXPECT_EQ(shown, 1) << operation;
    s.Press(operation);
    EXPECT_FALSE(overlay->activeSelf()) << operation;
  }
  s.Press("Splashscreen_Button");
  EXPECT_FALSE(b.SplashscreenExit->activeSelf());
  s.Press("Splashscreen_Button");
  EXPECT_FALSE(b.SplashscreenExit->activeSelf());
  EXPECT_EQ(s.state(), kHome);
  EXPECT_EQ(s.history(), History{kHome});
}

TEST(Button_Functions, MissingNavigationButtonStopsTheFrameStepBeforeTheSeed) {
  NavigationScene s(kQuorvale);
  s.buttons->ARButtonSize = {};
  s.Start();
  s.Frame();
  EXPECT_TRUE(s.log.Contains("Button_Functions on 'Navigation': frame step failed"));
  EXPECT_EQ(s.buttons->stepsButtonSize->localScale(), wp::Vec3(1));  // done before the fault
  EXPECT_TRUE(s.history().empty());
  EXPECT_TRUE(s.buttons->bars->activeSelf());  // Quorvale info would have hidden them
}

}  // namespace
}  // namespace game
