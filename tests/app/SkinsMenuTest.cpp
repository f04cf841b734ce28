// The skins menu of the main scene: every control passes its fixed name to the right operation.
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/ChoiceMarks.h"
#include "Assets/Scripts/LeafColorChanger.h"
#include "Assets/Scripts/PlayerSkins.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"

namespace {

// Opens the skins menu with its own button, as a player would, and keeps the two components that
// its controls act on. The scene must be loaded and started before the button is pressed, and the
// menu opened before Press() is used, because Press() insists that the control is active.
class SkinsMenuTest : public ::testing::Test {
 protected:
  SkinsMenuTest() : session(Options()) {
    session.LoadScene();
    session.runtime().StartPhase();
    scene().FindObject("UI/Menu/SkinsButton")->GetComponent<wp::Button>()->Press();
    skins = session.runtime().FindComponent<game::PlayerSkins>();
    changer = session.runtime().FindComponent<game::LeafColorChanger>();
  }

  // Static, so the constructor can call it before `session` exists.
  static wp::app::SessionOptions Options() {
    wp::app::SessionOptions options;
    options.scene = wp::app::MainScene();
    options.assetsRoot = wp::app::AssetsRoot();
    return options;
  }
  wp::Scene& scene() { return session.runtime().scene(); }
  // A failed ASSERT leaves only this helper, not the calling test, so the checks after a failed
  // press still run and may fail as well.
  void Press(const std::string& path) {
    const wp::ObjectRef control = scene().FindObject("UI/SkinsMenu/" + path);
    ASSERT_TRUE(control.IsValid()) << path;
    ASSERT_TRUE(control->activeInHierarchy()) << path;
    control->GetComponent<wp::Button>()->Press();
  }

  // Declared before the two references into it, so it is destroyed after them.
  wp::app::GameSession session;
  wp::Ref<game::PlayerSkins> skins;
  wp::Ref<game::LeafColorChanger> changer;
};

// A name's place in the list is also the index its button must pass and the place of its sprite in
// `skins`.
TEST_F(SkinsMenuTest, SkinButtonsPutTheirSkinOnTheMascotAndThePreview) {
  const char* const names[] = {"Summer", "Bow", "Jeans", "Cherry", "Fall"};
  const wp::ObjectRef mascot = scene().FindObject("Stage/Mascot/Body");
  // Goes down from 4 because the scene starts with Summer, index 0: this way each press has to
  // change the skin.
  for (int i = 4; i >= 0; --i) {
    SCOPED_TRACE(names[i]);
    Press(std::string("Skins/") + names[i]);
    EXPECT_EQ(skins->selectedSkin, i);
    // The log is never cleared, so a count of 1 shows that one press selects once, as in "Fall
    // skin selected (Index: 4)".
    EXPECT_EQ(session.log().Count(std::string(names[i]) +
                                  " skin selected (Index: " + std::to_string(i) + ")"),
              1);
    EXPECT_EQ(mascot->GetComponent<wp::SpriteRenderer>()->sprite, skins->skins.at(i));
    EXPECT_EQ(skins->uiImageRenderer->sprite, skins->skins.at(i));
  }
}

TEST_F(SkinsMenuTest, LeafAndArrowButtonsColourTheTreeOrShowTheArrow) {
  for (const char* leaf : {"Alien", "Amber", "Plum", "Summer", "Sunburst", "Frost", "Maple", "Pine",
                           "Cherry", "Chestnut", "Spring"}) {
    SCOPED_TRACE(leaf);
    Press(std::string("Leaves/") + leaf);
    const wp::Color swatch = scene()
                                 .FindObject(std::string("UI/SkinsMenu/Leaves/") + leaf)
                                 ->GetComponent<wp::Image>()
                                 ->color;
    // The swatch shows the colour the leaves get, to the 7 digits the scene file keeps.
    const wp::Color leaves = changer->leafRenderer->sharedMaterial()->color;
    // Compares the four colour channels in turn, alpha included.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(leaves[i], swatch[i], 1e-6F);
  }
  const char* const arrows[] = {"Bubbles", "Sprout", "Zest"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(arrows[i]);
    // Cleared before each press, so that the true found afterwards comes from this button and not
    // the one before.
    changer->playerToggle = false;
    Press(std::string("Arrows/") + arrows[i]);
    EXPECT_TRUE(changer->playerToggle);
    EXPECT_EQ(changer->arrowRenderer->sharedMaterial(), changer->arrowSkins.at(i));
  }
  // The garden's objects are looked at only after a frame has run with the toggle set: the arrow
  // then stands in for the tree.
  session.runtime().Step(1.0F / 60.0F);
  EXPECT_TRUE(scene().FindObject("Stage/Garden/Arrow")->activeSelf());
  EXPECT_FALSE(scene().FindObject("Stage/Garden/Tree")->activeSelf());
  // Covers the log since the session began, so a warning from loading the scene or from an earlier
  // press fails here too.
  for (const wp::LogEntry& e : session.log().entries()) {
    EXPECT_EQ(e.level, wp::LogLevel::kInfo) << e.text;
  }
}

TEST_F(SkinsMenuTest, ATickMarksTheChosenSkinLeafColourAndArrowAndMovesWithTheChoice) {
  // The swatch a tick is on, after a frame, and whether it is the tick of one kept.
  const auto tick = [&](wp::ObjectRef game::ChoiceMarks::*mark) {
    // Runs a frame first, so that the marks can catch up with the last press.
    session.runtime().Step(1.0 / 60.0);
    const wp::ObjectRef object = (*session.runtime().FindComponent<game::ChoiceMarks>()).*mark;
    if (!object->activeInHierarchy()) return std::string("none");
    const bool kept = object->GetComponent<wp::Image>()->sprite->name == "mark-kept";
    // A tick is a child of the swatch it marks, so its parent's name tells the choice.
    return object->parent()->name() + (kept ? " (kept)" : "");
  };
  // Pointers to members let the one helper read any of the three ticks.
  const auto skin = &game::ChoiceMarks::skinMark;
  const auto leaf = &game::ChoiceMarks::leafMark;
  const auto arrow = &game::ChoiceMarks::arrowMark;
  // What the scene starts with: the summer skin, summer leaves on the tree, the bubbles arrow.
  EXPECT_EQ(tick(skin), "Summer");
  EXPECT_EQ(tick(leaf), "Summer");
  EXPECT_EQ(tick(arrow), "Bubbles (kept)");

  Press("Skins/Cherry");
  EXPECT_EQ(tick(skin), "Cherry");
  // Tree and arrow take turns in the garden: choosing an arrow turns the leaf tick into a kept one
  // on the same swatch, and choosing a leaf colour does the same to the arrow's. The skin's tick
  // is touched by neither.
  Press("Arrows/Zest");
  EXPECT_EQ(tick(arrow), "Zest");
  EXPECT_EQ(tick(leaf), "Summer (kept)");
  Press("Leaves/Maple");
  EXPECT_EQ(tick(leaf), "Maple");
  EXPECT_EQ(tick(arrow), "Zest (kept)");
  EXPECT_EQ(tick(skin), "Cherry");
}

}  // namespace
