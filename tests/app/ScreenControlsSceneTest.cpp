// The main scene's controls as a screen reader hears them: every control on a screen has a
// name a player understands, and only the controls a touch reaches are there.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/ScreenTour.h"
#include "engine/widgets/ScreenControls.h"

namespace wp::app {
namespace {

std::string Labels(const ScreenTour::Screen& screen) {
  const std::unique_ptr<GameSession> session = ScreenTour::Visit(screen);
  std::string labels;
  for (const ScreenControl& c : ScreenControls::Of(session->runtime())) {
    labels += (labels.empty() ? "" : " | ") + c.label;
  }
  return labels;
}

TEST(ScreenControlsSceneTest, EachScreenNamesItsControls) {
  const std::string menu = "Home | Back | Skins | Info | ";
  const std::string nav = "Previous page | Steps | Clean up | Explore | Next page";
  const std::string closes = "Close | Close | ";  // the panel's cross and its button
  const std::map<std::string, std::string> expected{
      {"splash", "Tap to start"},  // the splash shields the rest
      {"welcome", menu + "Let's go | " + nav},
      {"home", menu + nav},
      {"steps", menu + "Go for a walk | Lower the goal | Raise the goal | " + nav},
      {"ar", menu + "Stop camera | " + nav},
      {"explore", menu + "Talk | " + nav},
      // Each choice named with its kind: a skin and a leaf colour may share a name.
      {"skins", menu + "Close | Summer skin | Bow skin | Jeans skin | Cherry skin | Fall skin | " +
                    "Alien leaves | Amber leaves | Plum leaves | Summer leaves | " +
                    "Sunburst leaves | Frost leaves | Maple leaves | Pine leaves | " +
                    "Cherry leaves | Chestnut leaves | Spring leaves | Bubbles arrow | " +
                    "Sprout arrow | Zest arrow | Close | " + nav},
      {"info", menu + "Close | How to play | Quorvale | Credits | Close | " + nav},
      {"how-to-play", menu + closes + nav},
      {"quorvale", menu + closes + nav},
      {"credits", menu + closes + nav},
  };
  std::map<std::string, std::string> heard;
  for (const ScreenTour::Screen& screen : ScreenTour::Screens())
    heard[screen.name] = Labels(screen);
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace wp::app
