// Back in the main scene: each open panel closes through its own close control, topmost first,
// and with nothing open Back goes back a screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Button_Functions.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SoundService.h"
#include "engine/widgets/BackAction.h"
#include "engine/widgets/Button.h"

namespace {

/// Notes the name of every clip played.
class SoundNotes final : public wp::SoundService {
 public:
  explicit SoundNotes(std::vector<std::string>& played) : played_(&played) {}
  void Play(std::uint64_t /*player*/, const wp::AudioClip& clip, wp::SoundKind /*kind*/,
            float /*volume*/, bool /*loop*/) override {
    played_->push_back(clip.name);
  }
  void Stop(std::uint64_t /*player*/) override {}
  void PauseAll() override {}
  void ResumeAll() override {}

 private:
  std::vector<std::string>* played_;
};

class BackActionSceneTest : public ::testing::Test {
 protected:
  BackActionSceneTest() : session(Options()) {
    session.LoadScene();
    rt().SetSound(std::make_unique<SoundNotes>(played));
    rt().StartPhase();
    rt().Step(1.0 / 60);
    buttons = rt().FindComponent<game::Button_Functions>();
  }

  static wp::app::SessionOptions Options() {
    wp::app::SessionOptions options;
    options.scene = wp::app::MainScene();
    options.assetsRoot = wp::app::AssetsRoot();
    return options;
  }
  wp::Runtime& rt() { return session.runtime(); }
  bool Live(const std::string& path) { return rt().scene().FindObject(path)->activeInHierarchy(); }
  void Press(const std::string& path) {
    rt().scene().FindObject(path)->GetComponent<wp::Button>()->Press();
    rt().Step(1.0 / 60);
  }
  /// Back, then a frame; the panel it closed, or "" when there was none.
  std::string Back() {
    played.clear();
    const wp::Ref<wp::Panel> closed = wp::BackAction::Press(rt());
    rt().Step(1.0 / 60);
    return closed.IsValid() ? closed->gameObject().name() : "";
  }
  int State() { return buttons->gameLogic->gameState; }

  wp::app::GameSession session;
  std::vector<std::string> played;
  wp::Ref<game::Button_Functions> buttons;
};

TEST_F(BackActionSceneTest, ClosesTheSplashTheWelcomeAndATutorialAsTheirButtonsDo) {
  EXPECT_EQ(Back(), "Splash");
  EXPECT_FALSE(Live("UI/Splash"));
  EXPECT_EQ(Back(), "Welcome");
  EXPECT_FALSE(Live("UI/Welcome"));
  EXPECT_EQ(rt().prefs().GetInt("ButtonTutorialShown"), 1);

  Press("UI/Nav/StepsButton");
  ASSERT_TRUE(Live("UI/Tutorials/Step_Tutorial"));
  EXPECT_EQ(Back(), "Step_Tutorial");
  EXPECT_FALSE(Live("UI/Tutorials/Step_Tutorial"));
  EXPECT_TRUE(rt().prefs().HasKey("Step_Tutorial"));
  EXPECT_EQ(played, std::vector<std::string>{"close"});
  EXPECT_EQ(State(), 1);  // the screen beneath stays
}

TEST_F(BackActionSceneTest, ClosesStackedOverlaysNewestFirstThenGoesBackAScreen) {
  Back();  // the splash
  Back();  // the welcome popup
  Press("UI/Nav/StepsButton");
  Back();  // its tutorial
  // Info from the top row, the three others from the info screen.
  for (const char* open :
       {"UI/Menu/InfoButton", "UI/Overlays/InfoScreen/HowToPlayButton",
        "UI/Overlays/InfoScreen/QuorvaleButton", "UI/Overlays/InfoScreen/CreditsButton"}) {
    Press(open);
  }
  ASSERT_EQ(State(), 7);
  struct Step {
    const char* closes;
    int state;
  };
  const Step steps[] = {
      {"CreditsScreen", 6}, {"QuorvaleScreen", 5}, {"HowToPlay", 4}, {"InfoScreen", 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.closes);
    EXPECT_EQ(Back(), step.closes);
    EXPECT_FALSE(Live(std::string("UI/Overlays/") + step.closes));
    EXPECT_EQ(State(), step.state);
    EXPECT_EQ(played, std::vector<std::string>{"close"});
  }
  // Nothing open: the game's own Back, from steps to home.
  EXPECT_EQ(Back(), "UI");
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(played, std::vector<std::string>{"small-button"});
}

TEST_F(BackActionSceneTest, APanelOpenedLaterIsOnTopOfTheWelcomeStillOpen) {
  Back();                        // the splash
  Press("UI/Menu/SkinsButton");  // the welcome popup still up
  EXPECT_EQ(Back(), "Character_Tutorial");
  EXPECT_EQ(Back(), "SkinsMenu");
  EXPECT_EQ(Back(), "Welcome");
}

TEST_F(BackActionSceneTest, ClosesTheSkinsMenuAndTheSpeechAsTheirButtonsDo) {
  Back();
  Back();
  Press("UI/Menu/SkinsButton");  // the menu, and its tutorial over it
  EXPECT_EQ(Back(), "Character_Tutorial");
  EXPECT_TRUE(Live("UI/SkinsMenu"));
  EXPECT_EQ(Back(), "SkinsMenu");
  EXPECT_FALSE(Live("UI/SkinsMenu"));
  EXPECT_TRUE(Live("UI/Bars"));

  buttons->npcTalk();  // the companion talks
  const float green = buttons->gameLogic->green = 50;
  const int points = buttons->gameLogic->GPoints;
  EXPECT_EQ(Back(), "Speech");
  EXPECT_FALSE(Live("UI/Speech"));
  EXPECT_FLOAT_EQ(buttons->gameLogic->green, green + 30);  // the talk's reward is paid
  EXPECT_EQ(buttons->gameLogic->GPoints, points + 100);
}

}  // namespace
