/*
 * Places buttons at known spots on a UI screen and checks which of them are listed as controls,
 * under what labels and in what order, and that a control can be pressed by its object's id. The
 * list is asked for afresh after the scene changes, so the second one shows the effect of a cover
 * and of a disabled button.
 */
#include "engine/widgets/ScreenControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "tests/support/UiScene.h"

namespace wp {
namespace {

struct ControlScene : wp::testing::UiScene {
  void Caption(const ObjectRef& button, const std::string& text) {
    Ui("Text", {{0.5F, 0.5F}, {0, 0}, {100, 50}}, button)->AddComponent<TextLabel>()->text = text;
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const ScreenControl& c : ScreenControls::Of(rt)) labels.push_back(c.label);
    return labels;
  }
};

TEST(ScreenControlsTest, NamesTheControlsATouchReaches) {
  ControlScene s;
  const ObjectRef home = s.ButtonObject("HomeButton", {{0, 0}, {100, 100}, {160, 160}});
  const ObjectRef steps = s.ButtonObject("StepsButton", {{0.5F, 1}, {0, -100}, {300, 160}});
  s.Caption(steps, "Steps");
  s.ButtonObject("ARButton", {{1, 1}, {-100, -100}, {160, 160}});
  s.ButtonObject("SkinLeftArrow", {{1, 0}, {-100, 100}, {160, 160}});
  // The buttons were created as Home, Steps, AR, Skin; the list goes by place instead, top row
  // first and left to right. Names lose their Button ending and split into words, while the
  // capitals of AR stay together.
  EXPECT_EQ(s.Labels(), (std::vector<std::string>{"Home", "Skin left arrow", "Steps", "AR"}));

  const ScreenControl first = ScreenControls::Of(s.rt).front();
  EXPECT_EQ(first.object, home->id());
  EXPECT_FLOAT_EQ(first.rect.center.x, 100);
  EXPECT_FLOAT_EQ(first.rect.center.y, 100);

  // A panel over the home button hides it; a button that takes no presses is none.
  s.Ui("Popup", {{0, 0}, {150, 150}, {300, 300}})->AddComponent<Image>();
  steps->GetComponent<Button>()->interactable = false;
  // Popup spans 0 to 300 both ways and so covers all of Home, which spans 20 to 180.
  EXPECT_EQ(s.Labels(), (std::vector<std::string>{"Skin left arrow", "AR"}));
}

TEST(ScreenControlsTest, PressingOneIsATapOnIt) {
  ControlScene s;
  const ObjectRef start = s.ButtonObject("StartButton", {{0.5F, 0.5F}, {0, 0}, {300, 160}});
  int presses = 0;
  const Ref<Button> button = start->GetComponent<Button>();
  button->AddListener(*button, [&] { ++presses; });
  // Taken while the object lives, so that Press can still be given the id once the object is
  // destroyed.
  const Id id = start->id();
  ScreenControls::Press(s.rt, id);
  EXPECT_EQ(presses, 1);
  s.rt.scene().DestroyNow(id);
  ScreenControls::Press(s.rt, id);  // gone: nothing to press
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace wp
