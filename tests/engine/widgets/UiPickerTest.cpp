/*
 * Checks which button a touch at a screen point reaches when elements overlap, are hidden,
 * disabled or scaled. PickerScene builds the elements and turns the picked button into its name,
 * or "" for none. The first test keeps changing one scene, so its expectations depend on their
 * order.
 */
#include "engine/widgets/UiPicker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "tests/support/UiScene.h"

namespace wp {
namespace {

struct PickerScene : wp::testing::UiScene {
  std::string At(Vec2 p) {
    const Ref<Button> b = UiPicker::ButtonAt(rt, p);
    return b.IsValid() ? b->gameObject().name() : "";
  }
};

TEST(UiPickerTest, TheTopmostElementDecides) {
  PickerScene s;
  // On a 1080 by 1920 screen Nav's centre is (540, 1820), which puts Left's at (340, 1820) and
  // Right's at (740, 1820).
  const ObjectRef nav = s.Ui("Nav", {{0.5F, 1}, {0, -100}, {1080, 200}});
  s.ButtonObject("Left", {{0.5F, 0.5F}, {-200, 0}, {200, 100}}, nav);
  const ObjectRef right = s.ButtonObject("Right", {{0.5F, 0.5F}, {200, 0}, {200, 100}}, nav);
  s.Ui("Caption", {{0.5F, 0.5F}, {0, 0}, {200, 100}}, right)->AddComponent<TextLabel>();
  // Centred on (340, 1820), it spans x 190 to 490: over all of Left (240 to 440) but short of
  // Right, which starts at 640.
  const ObjectRef popup = s.Ui("Popup", {{0.5F, 1}, {-200, -100}, {300, 300}});
  popup->AddComponent<Image>();
  popup->SetActive(false);

  EXPECT_EQ(s.At({340, 1820}), "Left");
  EXPECT_EQ(s.At({740, 1820}), "Right");  // through its caption
  const ObjectRef icon = s.Ui("Icon", {{0.5F, 0.5F}, {0, 0}, {80, 80}}, right);
  icon->AddComponent<Image>();
  EXPECT_EQ(s.At({740, 1820}), "Right");  // its icon takes the touch for it
  EXPECT_EQ(s.At({540, 1820}), "");       // between the two
  EXPECT_EQ(s.At({740, 100}), "");

  popup->SetActive(true);  // a panel drawn over the left button shields it
  EXPECT_EQ(s.At({340, 1820}), "");
  EXPECT_EQ(s.At({740, 1820}), "Right");
  popup->GetComponent<Image>()->catchesTouches = false;  // a picture only passing over it
  EXPECT_EQ(s.At({340, 1820}), "Left");
  popup->GetComponent<Image>()->catchesTouches = true;

  right->GetComponent<Button>()->interactable = false;
  EXPECT_EQ(s.At({740, 1820}), "");
  right->GetComponent<Button>()->interactable = true;
  nav->SetActive(false);
  EXPECT_EQ(s.At({740, 1820}), "");
}

TEST(UiPickerTest, AScaledButtonTakesTouchesOnItsGrownEdge) {
  PickerScene s;
  const ObjectRef b = s.ButtonObject("Big", {{0.5F, 0.5F}, {0, 0}, {200, 100}});
  EXPECT_EQ(s.At({540 + 120, 960}), "");
  // Half the width grows from 100 to 125, so a point 120 from the centre now falls inside.
  b->SetLocalScale({1.25F, 1.25F, 1});
  EXPECT_EQ(s.At({540 + 120, 960}), "Big");
}

}  // namespace
}  // namespace wp
