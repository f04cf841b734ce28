// The line that tells a desktop player that holding W walks, in the main scene.
#include "Assets/Scripts/WalkKeyHint.h"

#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/Button_Functions.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/widgets/Button.h"
#include "tests/support/SimRunner.h"

namespace {

/// A launch of the main scene on a store kept in `prefs`, the hint told (or not) that W walks.
struct Launch {
  // The order matters: the hint is enabled once the scene is loaded but before the start phase,
  // and the components are looked up last.
  Launch(const std::string& prefs, bool keyboardWalks) : session(Options(prefs)) {
    session.LoadScene();
    if (keyboardWalks) game::WalkKeyHint::EnableIn(rt());
    rt().StartPhase();
    hint = rt().FindComponent<game::WalkKeyHint>();
    buttons = rt().FindComponent<game::Button_Functions>();
  }
  static wp::app::SessionOptions Options(const std::string& prefs) {
    wp::app::SessionOptions options;
    options.scene = wp::app::MainScene();
    options.assetsRoot = wp::app::AssetsRoot();
    options.prefs = prefs;
    return options;
  }
  wp::Runtime& rt() { return session.runtime(); }
  // Steps whole frames at 60 a second and drops any part of a frame, so 0.5 seconds is 30 steps.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) rt().Step(1.0 / 60);
  }
  [[nodiscard]] bool Shown() const { return hint->hint->activeInHierarchy(); }
  /// Past the splash and the welcome popup, to the home screen.
  void ToHome() {
    buttons->Splashscreen_Button();
    Run(0.5);
    rt().scene().FindObject("UI/Welcome/CloseButton")->GetComponent<wp::Button>()->Press();
    Run(0.1);
  }

  // Declared before the two references into its runtime, so it is destroyed after them.
  wp::app::GameSession session;
  wp::Ref<game::WalkKeyHint> hint;
  wp::Ref<game::Button_Functions> buttons;
};

TEST(WalkKeyHint, ShowsOnTheHomeScreenUntilThePlayerWalksThenNeverAgain) {
  // Both launches share this store. The inner block ends the first launch before the second one
  // opens it.
  const std::string prefs = wp::testing::MakeTempDir() + "/prefs.json";
  {
    Launch game(prefs, true);
    game.Run(2);
    EXPECT_FALSE(game.Shown()) << "shown over the splash";
    game.buttons->Splashscreen_Button();
    game.Run(2);
    EXPECT_FALSE(game.Shown()) << "shown under the welcome popup";
    game.ToHome();
    EXPECT_TRUE(game.Shown());

    game.buttons->StepState();  // another screen: gone while it shows
    game.Run(10);
    EXPECT_FALSE(game.Shown());
    game.buttons->HomeState();
    game.Run(1);
    EXPECT_TRUE(game.Shown()) << "the time away counted";

    // The counter is raised directly, so no walk has to be simulated; the hint has six frames to
    // react.
    game.buttons->gameLogic->Steps += 1;  // the player walked
    game.Run(0.1);
    EXPECT_FALSE(game.Shown());
    EXPECT_EQ(game.rt().prefs().GetInt("WalkHintShown"), 1);
  }
  Launch again(prefs, true);
  again.ToHome();
  again.Run(2);
  EXPECT_FALSE(again.Shown());
}

TEST(WalkKeyHint, GoesAfterItsSecondsAndNeverShowsWhereWDoesNotWalk) {
  {
    Launch game(wp::testing::MakeTempDir() + "/prefs.json", true);
    game.ToHome();
    // ToHome has already run 0.1 seconds since the popup closed, so the first check falls about
    // 0.4 seconds before the limit and the second about 0.6 seconds after it.
    game.Run(game.hint->showSeconds - 0.5);
    EXPECT_TRUE(game.Shown());
    game.Run(1);
    EXPECT_FALSE(game.Shown());
    EXPECT_EQ(game.rt().prefs().GetInt("WalkHintShown"), 1);
  }
  Launch phone(wp::testing::MakeTempDir() + "/prefs.json", false);
  phone.ToHome();
  // Looks every half second for ten seconds, because a single look at the end would miss a hint
  // that came and went.
  for (int i = 0; i < 20; ++i) {
    phone.Run(0.5);
    ASSERT_FALSE(phone.Shown());
  }
  // The key must be absent, not merely zero: a hint that never showed leaves no mark in the store.
  EXPECT_FALSE(phone.rt().prefs().HasKey("WalkHintShown"));
}

}  // namespace
