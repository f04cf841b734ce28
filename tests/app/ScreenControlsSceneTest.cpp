// The main scene's controls as a screen reader hears them: every control on a screen has a
// name a player understands, and only the controls a touch reaches are there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenControls.h"

namespace {

class ScreenControlsSceneTest : public ::testing::Test {
 protected:
  ScreenControlsSceneTest() : session(Options()) {
    session.LoadScene();
    rt().StartPhase();
    rt().Step(1.0 / 60);
  }
  static wp::app::SessionOptions Options() {
    wp::app::SessionOptions options;
    options.scene = wp::app::MainScene();
    options.assetsRoot = wp::app::AssetsRoot();
    return options;
  }
  wp::Runtime& rt() { return session.runtime(); }
  void Press(const std::string& path) {
    rt().scene().FindObject(path)->GetComponent<wp::Button>()->Press();
    for (int i = 0; i < 30; ++i) rt().Step(1.0 / 60);
  }
  std::string Labels() {
    std::string labels;
    for (const wp::ScreenControl& c : wp::ScreenControls::Of(rt())) {
      labels += (labels.empty() ? "" : " | ") + c.label;
    }
    return labels;
  }

  wp::app::GameSession session;
};

TEST_F(ScreenControlsSceneTest, EachScreenNamesItsControls) {
  EXPECT_EQ(Labels(), "Tap to start");  // the splash shields the rest
  Press("UI/Splash/StartButton");
  Press("UI/Welcome/CloseButton");
  EXPECT_EQ(Labels(),
            "Home | Back | Skins | Info | Previous page | Steps | Clean up | Explore | Next page");
  Press("UI/Nav/StepsButton");
  Press("UI/Tutorials/Step_Tutorial/CloseButton");
  EXPECT_EQ(Labels(),
            "Home | Back | Skins | Info | Previous page | Steps | Clean up | Explore | Next page");
  Press("UI/Nav/ARButton");
  Press("UI/Tutorials/AR_Tutorial/CloseButton");
  EXPECT_EQ(Labels(),
            "Home | Back | Skins | Info | Start camera | Previous page | Steps | Clean up | "
            "Explore | Next page");
  Press("UI/Menu/InfoButton");
  EXPECT_EQ(Labels(),
            "Home | Back | Skins | Info | Close | How to play | Quorvale | Credits | Close | "
            "Previous page | Steps | Clean up | Explore | Next page");
  Press("UI/Overlays/InfoScreen/CloseButton");
  Press("UI/Menu/SkinsButton");
  Press("UI/Tutorials/Character_Tutorial/CloseButton");
  EXPECT_EQ(
      Labels(),
      "Home | Back | Skins | Info | Close | Summer | Bow | Jeans | Cherry | Fall | Alien | Amber | "
      "Plum | Summer | "
      "Sunburst | Frost | Maple | Pine | Cherry | Chestnut | Spring | Bubbles | Sprout | Zest | "
      "Close | Previous page | Steps | Clean up | Explore | Next page");
}

}  // namespace
