/*
 * Loads the main scene and checks that its buttons reach the game's operations and that screens,
 * overlays, tutorials and the camera view open and close as expected. A fixture builds a fresh
 * runtime for each test, loads and starts the scene, and runs one frame. One test compares the
 * buttons' bindings with the declared operations; the others press buttons found by path, then
 * look at active flags and the game state. Where a change needs the game's update to appear, a
 * frame runs between the press and the check.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/Touch_Navigation.h"
#include "Assets/Scripts/TutorialManager.h"
#include "app/Paths.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "engine/widgets/Button.h"

namespace game {
namespace {

/// The main scene as the game loads it, started and one frame in.
class MainSceneWiring : public ::testing::Test {
 protected:
  MainSceneWiring() : assets_(wp::app::AssetsRoot(), rt.classes()) {
    // Classes are registered and the log sink added before the load, so that the scene's
    // components can be created by class and messages logged during loading are kept.
    RegisterGameClasses(rt.classes());
    rt.log().AddSink(log.AsSink());
    wp::LoadSceneOrThrow(rt, wp::app::MainScene(), assets_);
    rt.StartPhase();
    Frame();
  }

  void Frame() { rt.Step(1.0F / 60.0F); }
  // The path must exist in the scene, because the lookup's result is dereferenced directly.
  wp::GameObject& Object(const std::string& path) { return *rt.scene().FindObject(path); }
  /// Presses the button at `path` as the player would.
  void Press(const std::string& path) { Object(path).GetComponent<wp::Button>()->Press(); }
  int state() { return rt.FindComponent<GameLogic>()->gameState; }

  // Declared before assets_ because members are built in declaration order and assets_ is given
  // rt.classes().
  wp::Runtime rt;
  wp::LogCollector log;

 private:
  wp::AssetLibrary assets_;
};

TEST_F(MainSceneWiring, EveryOperationHasAButton) {
  // Where the player arrives asks for its tutorial (ScreenTutorials), not a button.
  std::set<std::string> bound = {"TutorialManager.ShowTutorial"};
  for (const wp::Id id : rt.scene().componentOrder()) {
    const auto* button = dynamic_cast<const wp::Button*>(rt.scene().TryComponent(id));
    if (button == nullptr) continue;
    for (const wp::ButtonBinding& b : button->bindings) {
      // The key is class and operation, as in TutorialManager.ShowTutorial, so two buttons bound
      // to the same operation make one entry.
      bound.insert(b.target.GetBase().Class().name + "." + b.operation->name);
    }
  }
  // The check goes one way: an operation added to one of these three classes fails here until a
  // button is bound to it, while bindings to other classes are ignored.
  for (const wp::ClassInfo* cls :
       {&Button_Functions::StaticClass(), &Touch_Navigatio::StaticClass(),
        &TutorialManager::StaticClass()}) {
    for (const wp::OperationInfo& op : cls->operations) {
      EXPECT_EQ(bound.count(cls->name + "." + op.name), 1U) << cls->name << "." << op.name;
    }
  }
}

TEST_F(MainSceneWiring, EachTutorialIsShownByItsScreenAndClosedForGoodByItsOwnControl) {
  // Each screen's button goes there, and Home leaves; the skins button opens and closes the menu.
  const struct {
    const char* opener;
    const char* leaver;
    const char* panel;
  } tutorials[] = {
      {"UI/Nav/StepsButton", "UI/Menu/HomeButton", "UI/Tutorials/Step_Tutorial"},
      {"UI/Nav/ARButton", "UI/Menu/HomeButton", "UI/Tutorials/AR_Tutorial"},
      {"UI/Nav/ExploreButton", "UI/Menu/HomeButton", "UI/Tutorials/Explore_Tutorial"},
      {"UI/Menu/SkinsButton", "UI/Menu/SkinsButton", "UI/Tutorials/Character_Tutorial"}};
  for (const auto& t : tutorials) {
    Press(t.opener);
    Frame();
    EXPECT_TRUE(Object(t.panel).activeSelf()) << t.panel;
    Press(std::string(t.panel) + "/CloseButton");
    EXPECT_FALSE(Object(t.panel).activeSelf()) << t.panel;
    // Leaving and opening again is what proves the panel was closed for good, not just hidden for
    // this visit.
    Press(t.leaver);
    Frame();
    Press(t.opener);
    Frame();
    EXPECT_FALSE(Object(t.panel).activeSelf()) << t.panel << " came back";
    // The rows share one scene, so each one leaves its screen before the next begins.
    Press(t.leaver);
    Frame();
  }
}

TEST_F(MainSceneWiring, InformationButtonsOpenTheirOverlayAndItsCloseGoesBack) {
  // Info opens from the top row, the three others from the info screen, over it.
  const struct {
    const char* button;
    const char* overlay;
    int state;
  } screens[] = {
      {"UI/Overlays/InfoScreen/HowToPlayButton", "UI/Overlays/HowToPlay", ScreenState::kHowToPlay},
      {"UI/Overlays/InfoScreen/QuorvaleButton", "UI/Overlays/QuorvaleScreen",
       ScreenState::kQuorvale},
      {"UI/Overlays/InfoScreen/CreditsButton", "UI/Overlays/CreditsScreen", ScreenState::kCredits}};
  // Explore is entered first because closing the info screen at the end must return to it.
  Press("UI/Nav/ExploreButton");
  Press("UI/Menu/InfoButton");
  Frame();
  EXPECT_EQ(state(), ScreenState::kInfo);
  EXPECT_TRUE(Object("UI/Overlays/InfoScreen").activeSelf());
  for (const auto& s : screens) {
    Press(s.button);
    Frame();
    EXPECT_EQ(state(), s.state) << s.button;
    EXPECT_TRUE(Object(s.overlay).activeSelf()) << s.overlay;
    Press(std::string(s.overlay) + "/CloseButton");
    Frame();
    EXPECT_FALSE(Object(s.overlay).activeSelf()) << s.overlay;
    EXPECT_EQ(state(), ScreenState::kInfo) << s.overlay;
    EXPECT_TRUE(Object("UI/Overlays/InfoScreen").activeSelf()) << s.overlay;
  }
  Press("UI/Overlays/InfoScreen/CloseButton");
  Frame();
  EXPECT_FALSE(Object("UI/Overlays/InfoScreen").activeSelf());
  EXPECT_EQ(state(), ScreenState::kExplore);
}

TEST_F(MainSceneWiring, CameraStartControlReturnsWithTheArScreen) {
  wp::GameObject& start = Object("UI/ARScreen/ARStart");
  wp::GameObject& exit = Object("UI/ARScreen/ARExit");
  EXPECT_FALSE(start.activeSelf());  // only on the AR screen
  Press("UI/Nav/ARButton");
  Frame();
  ASSERT_TRUE(start.activeSelf());
  Press("UI/ARScreen/ARStart");
  EXPECT_TRUE(exit.activeSelf());
  EXPECT_TRUE(Object("MainCamera/ARView").activeSelf());

  // Leaving with the view on takes it down; coming back offers the start control again.
  Press("UI/Nav/StepsButton");
  // Sixty frames at 1/60 s allow one second for leaving the AR screen to take the view down.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(exit.activeSelf());
  EXPECT_FALSE(Object("MainCamera/ARView").activeSelf());
  Press("UI/Nav/ARButton");
  Frame();
  EXPECT_TRUE(start.activeSelf());
  EXPECT_FALSE(exit.activeSelf());
  Press("UI/ARScreen/ARStart");
  EXPECT_TRUE(rt.FindComponent<GameLogic>()->arToggle);
}

TEST_F(MainSceneWiring, MenusSplashAndTalkControls) {
  Press("UI/Menu/SkinsButton");
  EXPECT_TRUE(Object("UI/SkinsMenu").activeSelf());
  EXPECT_FALSE(Object("UI/Bars").activeSelf());
  Press("UI/SkinsMenu/CloseSkins");
  EXPECT_FALSE(Object("UI/SkinsMenu").activeSelf());
  EXPECT_TRUE(Object("UI/Bars").activeSelf());

  Press("UI/Splash/StartButton");
  EXPECT_FALSE(Object("UI/Splash").activeSelf());

  GameLogic& hub = *rt.FindComponent<GameLogic>();
  Object("UI/ExploreScreen/TalkPrompt").SetActive(true);  // the companion shows it
  Press("UI/ExploreScreen/TalkPrompt");
  EXPECT_TRUE(Object("UI/Speech").activeSelf());
  Press("UI/Speech/TalkDoneButton");
  EXPECT_FALSE(Object("UI/Speech").activeSelf());
  // This is the whole balance: opening the talk and closing it pays 100 once, and nothing earlier
  // in the test may add points.
  EXPECT_EQ(hub.GPoints, 100);

  // The log has been collected since before the scene loaded, so a failure during loading or start
  // counts here too.
  EXPECT_FALSE(log.Contains("failed")) << "a binding or listener failed";
}

}  // namespace
}  // namespace game
