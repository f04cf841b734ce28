/*
 * Checks that tutorials which the player has closed stay closed, within one launch and across
 * restarts. CloseButtonTutorial sets its popup's state at the start from a stored number, while
 * TutorialManager shows a panel on request as long as no value is stored under its key. Both store
 * 1 and save at once on closing, which StoredOnDisk confirms by reading the file while the launch
 * is still running. Tests on restarts build two Launch objects in turn over one file, and the
 * first must be gone before the second opens it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Assets/Scripts/CloseButtonTutorial.h"
#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "tests/support/SimRunner.h"

namespace game {
namespace {

/// One launch of the game over the store in `prefsFile`: a popup whose close button carries
/// CloseButtonTutorial, and a TutorialManager with its four panels named after their keys.
struct Launch {
  wp::Runtime rt;
  wp::LogCollector log;
  wp::ObjectRef popup;
  wp::Ref<wp::Button> closeButton;
  wp::Ref<CloseButtonTutorial> popupCloser;
  wp::Ref<TutorialManager> tutorials;

  explicit Launch(const std::string& prefsFile) {
    RegisterGameClasses(rt.classes());
    rt.log().AddSink(log.AsSink());
    // The store is in place before any component starts, because the popup's state is read from it
    // in the start phase.
    rt.SetPrefs(std::make_unique<wp::PreferenceStore>(prefsFile, rt.log()));

    popup = rt.CreateObject("Welcome");
    // The button is a child of the popup, so hiding the popup takes its close button away too.
    const wp::ObjectRef close = rt.scene().CreateObject("Close", popup);
    closeButton = close->AddComponent<wp::Button>();
    popupCloser = close->AddComponent<CloseButtonTutorial>();
    popupCloser->tutorialPopup = popup;

    tutorials = rt.CreateObjectWith<TutorialManager>("Navigation");
    // Closing stores the panel's name while showing looks for a fixed key, so the two agree only
    // as long as each panel is named after its key.
    tutorials->tutorial1 = Panel("Step_Tutorial");
    tutorials->tutorial2 = Panel("AR_Tutorial");
    tutorials->tutorial3 = Panel("Explore_Tutorial");
    tutorials->tutorial4 = Panel("Character_Tutorial");
  }

  wp::ObjectRef Panel(const std::string& name) {
    const wp::ObjectRef panel = rt.CreateObject(name);
    // Panels begin hidden, so one found active later was shown by ShowTutorial.
    panel->SetActive(false);
    return panel;
  }
};

/// What is on disk now, read beside the store that owns the file.
int StoredOnDisk(const std::string& file, const std::string& key) {
  std::ifstream in(file);
  // Parsing without exceptions turns a missing or broken file into a value that is not an object,
  // which gives -100, as a missing key does. A value that is not an integer gives -99, so a failed
  // check tells the cases apart.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains(key)) return -100;
  return doc[key].is_number_integer() ? doc[key].get<int>() : -99;
}

std::string FreshStore() {
  return wp::testing::MakeTempDir() + "/prefs.json";
}

TEST(CloseButtonTutorial, ClosedPopupStaysClosedAtTheNextLaunch) {
  const std::string file = FreshStore();
  {
    Launch first(file);
    first.rt.StartPhase();
    EXPECT_TRUE(first.popup->activeSelf());
    first.closeButton->Press();
    EXPECT_FALSE(first.popup->activeSelf());
    // The first launch is still alive here, so the value comes from the press itself and not from
    // the store writing itself out at the end.
    EXPECT_EQ(StoredOnDisk(file, "ButtonTutorialShown"), 1);  // saved at once
  }
  Launch second(file);
  second.rt.StartPhase();
  EXPECT_FALSE(second.popup->activeSelf());
}

TEST(CloseButtonTutorial, AnyStoredValueButZeroCountsAsClosed) {
  // The test is for non-zero: 2 and -1 hide the popup, and a stored 0 leaves it open as if nothing
  // were stored.
  for (const int stored : {2, -1, 0}) {
    const std::string file = FreshStore();
    Launch launch(file);
    launch.rt.prefs().SetInt("MyPopup", stored);
    // The key has to be set before the start phase, when the popup's state is decided.
    launch.popupCloser->tutorialKey = "MyPopup";
    launch.rt.StartPhase();
    EXPECT_EQ(launch.popup->activeSelf(), stored == 0) << stored;
  }
}

TEST(CloseButtonTutorial, PressAfterAnotherInstanceClosedTheKeyChangesNothing) {
  Launch launch(FreshStore());
  launch.rt.StartPhase();
  ASSERT_TRUE(launch.popup->activeSelf());
  launch.rt.prefs().SetInt("ButtonTutorialShown", 1);  // a second popup sharing the key
  launch.closeButton->Press();
  // The press reads the key again and, finding it already set, does nothing, so this popup stays
  // open until a later start hides it.
  EXPECT_TRUE(launch.popup->activeSelf());
  EXPECT_EQ(launch.rt.prefs().GetInt("ButtonTutorialShown"), 1);
}

TEST(CloseButtonTutorial, WithoutAButtonThePopupStillGetsItsState) {
  Launch launch(FreshStore());
  // Removes the wired closer together with its button, so the bare component made next is the one
  // left to set the popup's state.
  launch.rt.scene().DestroyNow(launch.closeButton->object().id());
  const wp::ObjectRef bare = launch.rt.scene().CreateObject("Bare", launch.popup);
  bare->AddComponent<CloseButtonTutorial>()->tutorialPopup = launch.popup;
  launch.rt.prefs().SetInt("ButtonTutorialShown", 1);
  launch.rt.StartPhase();
  EXPECT_FALSE(launch.popup->activeSelf());
  // The start is reported as failed for want of a button, yet the popup is hidden by then, so its
  // state must be applied before the button is looked up.
  EXPECT_TRUE(launch.log.Contains("CloseButtonTutorial on 'Welcome/Bare': start failed"));
}

TEST(TutorialManager, ShowsAPanelUntilItsKeyIsPresentWhateverItsValue) {
  Launch launch(FreshStore());
  launch.rt.StartPhase();
  TutorialManager& t = *launch.tutorials;
  // A stored 0 is enough to block the panel, unlike in CloseButtonTutorial, where 0 counts as not
  // closed.
  launch.rt.prefs().SetInt("AR_Tutorial", 0);

  t.ShowTutorial(1);
  t.ShowTutorial(2);
  EXPECT_TRUE(t.tutorial1->activeSelf());
  EXPECT_FALSE(t.tutorial2->activeSelf());  // presence counts, not the value
  t.ShowTutorial(1);                        // already shown: stays shown
  EXPECT_TRUE(t.tutorial1->activeSelf());
  EXPECT_EQ(launch.log.Count("Button pressed. ShowTutorial called with ID: 1"), 2);

  // Ids outside 1 to 4 are logged like any other but open no panel.
  for (const int id : {0, 5, -3}) t.ShowTutorial(id);
  EXPECT_EQ(launch.log.Count("Button pressed. ShowTutorial called with ID: -3"), 1);
  EXPECT_FALSE(t.tutorial3->activeSelf() || t.tutorial4->activeSelf());
}

TEST(TutorialManager, ClosedTutorialStaysClosedAtTheNextLaunch) {
  const std::string file = FreshStore();
  {
    Launch first(file);
    first.rt.StartPhase();
    first.tutorials->ShowTutorial(3);
    first.tutorials->CloseTutorial(first.tutorials->tutorial3);
    EXPECT_FALSE(first.tutorials->tutorial3->activeSelf());
    EXPECT_EQ(StoredOnDisk(file, "Explore_Tutorial"), 1);  // saved at once
    // The key stored by closing blocks the panel within the same launch too, not just after a
    // restart.
    first.tutorials->ShowTutorial(3);
    EXPECT_FALSE(first.tutorials->tutorial3->activeSelf());
  }
  Launch second(file);
  second.rt.StartPhase();
  second.tutorials->ShowTutorial(3);
  second.tutorials->ShowTutorial(4);
  EXPECT_FALSE(second.tutorials->tutorial3->activeSelf());
  // Each panel has its own key, so closing the third leaves the fourth free to open.
  EXPECT_TRUE(second.tutorials->tutorial4->activeSelf());
}

TEST(TutorialManager, ClosingStoresThePanelsNameEvenIfItIsNotTheKey) {
  const std::string file = FreshStore();
  Launch launch(file);
  launch.rt.StartPhase();
  TutorialManager& t = *launch.tutorials;
  t.tutorial1->SetName("StepsHelp");
  t.CloseTutorial(t.tutorial1);  // already hidden: stored and saved all the same
  EXPECT_EQ(StoredOnDisk(file, "StepsHelp"), 1);
  // The value went under "StepsHelp", so the fixed key "Step_Tutorial" is still absent and the
  // panel opens again.
  t.ShowTutorial(1);
  EXPECT_TRUE(t.tutorial1->activeSelf());

  // An empty panel reference makes the operation fail; Invoke returns false and the failure is
  // logged instead of ending the test.
  EXPECT_FALSE(launch.rt.Invoke(t, *t.Class().FindOperation("CloseTutorial"), wp::ObjectRef()));
  EXPECT_TRUE(launch.log.Contains("TutorialManager on 'Navigation': CloseTutorial failed"));
}

}  // namespace
}  // namespace game
