/*
 * Feeds names to a LeafColorChanger through its bound ChangeLeafColor operation and checks the
 * effect on a small garden with a tree and an arrow. Leaf names recolour the leaves and clear
 * playerToggle, while arrow names swap the arrow's material and set it. The flag becomes visible
 * only at the next frame step, which shows either the arrow or the tree, so tests about visibility
 * must step the runtime after a change.
 */
#include "Assets/Scripts/LeafColorChanger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Renderer.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using wp::Color;

// Only the name is set; the colour keeps its default, which the tests expect to be opaque white.
wp::MaterialRef MakeMaterial(const std::string& name) {
  auto material = std::make_shared<wp::Material>();
  material->name = name;
  return material;
}

class LeafColorChangerTest : public ::testing::Test, public testing::StillHub {
 protected:
  // The body can use the materials declared further down because members are initialised before it
  // runs. The start comes last, once all references are in place.
  LeafColorChangerTest() {
    const wp::ObjectRef garden = rt.CreateObject("Garden");
    changer = garden->AddComponent<LeafColorChanger>();
    tree = rt.scene().CreateObject("Tree", garden);
    const wp::ObjectRef leaves = rt.scene().CreateObject("Leaves", tree);
    leafRenderer = leaves->AddComponent<wp::Renderer>();
    leafRenderer->SetMaterial(sharedLeaves);
    arrow = rt.scene().CreateObject("Arrow", garden);
    arrowRenderer = arrow->AddComponent<wp::Renderer>();
    // The arrow begins with entry 0, so a change that fails can be told from one that put on
    // another entry.
    arrowRenderer->SetMaterial(arrowSkins[0]);
    changer->leafRenderer = leafRenderer;
    changer->arrowRenderer = arrowRenderer;
    changer->Tree = tree;
    changer->Arrow = arrow;
    changer->arrowSkins = {arrowSkins[0], arrowSkins[1], arrowSkins[2]};
    rt.StartPhase();
  }

  void Change(const std::string& name) {
    rt.Invoke(*changer, *LeafColorChanger::StaticClass().FindOperation("ChangeLeafColor"), name);
  }
  // Reads whatever material the renderer holds now, which after a change is no longer
  // sharedLeaves.
  [[nodiscard]] Color LeafColour() const { return leafRenderer->sharedMaterial()->color; }

  const wp::MaterialRef sharedLeaves = MakeMaterial("Leaves");
  const wp::MaterialRef arrowSkins[3] = {MakeMaterial("Bubbles"), MakeMaterial("Sprout"),
                                         MakeMaterial("Zest")};
  wp::Ref<LeafColorChanger> changer;
  wp::Ref<wp::Renderer> leafRenderer, arrowRenderer;
  wp::ObjectRef tree, arrow;
};

TEST_F(LeafColorChangerTest, EachLeafNameSetsItsColourAsEightBitValuesOver255) {
  const struct {
    const char* name;
    int r, g, b;
  } cases[] = {{"Alien", 0, 72, 255},    {"Amber", 216, 120, 42},    {"Plum", 168, 113, 215},
               {"Summer", 99, 170, 102}, {"Sunburst", 255, 209, 23}, {"Frost", 218, 247, 246},
               {"Maple", 163, 0, 0},     {"Pine", 81, 100, 73},      {"Cherry", 249, 112, 135},
               {"Chestnut", 97, 57, 25}, {"Spring", 63, 218, 132}};
  // The same component takes all the names in turn, so each colour must fully replace the one
  // before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Change(c.name);
    const Color expected(static_cast<float>(c.r) / 255.0F, static_cast<float>(c.g) / 255.0F,
                         static_cast<float>(c.b) / 255.0F, 1);
    EXPECT_EQ(LeafColour(), expected);
  }
  Change("Alien");
  // 72 / 255 written out, which pins the exact float and not merely the same division done twice.
  EXPECT_EQ(LeafColour().g, 0.28235295F);
  // The leaves took their own copy: the scene's shared material keeps its colour.
  EXPECT_EQ(sharedLeaves->color, Color(1, 1, 1, 1));
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(LeafColorChangerTest, ArrowNamesPutTheirMaterialOnTheArrowAndShowIt) {
  const struct {
    const char* name;
    int entry;
  } cases[] = {{"Bubbles", 0}, {"Sprout", 1}, {"Zest", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for every name, so that each one has to set the flag itself.
    changer->playerToggle = false;
    Change(c.name);
    // Compares the references: the arrow wears the very material from the list, unlike the leaves,
    // which get a copy.
    EXPECT_EQ(arrowRenderer->sharedMaterial(), arrowSkins[c.entry]);
    EXPECT_TRUE(changer->playerToggle);
  }
  EXPECT_EQ(sharedLeaves->color, Color(1, 1, 1, 1));
}

TEST_F(LeafColorChangerTest, ZestThenMapleShowsTheArrowThenTheRedTreeAndKeepsTheArrowMaterial) {
  Change("Zest");
  rt.Step(1.0F / 60.0F);
  EXPECT_FALSE(tree->activeSelf());
  EXPECT_TRUE(arrow->activeSelf());

  Change("Maple");
  rt.Step(1.0F / 60.0F);
  EXPECT_TRUE(tree->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_EQ(LeafColour(), Color(163.0F / 255.0F, 0, 0, 1));
  EXPECT_EQ(arrowRenderer->sharedMaterial(), arrowSkins[2]);

  // Any other change to the two flags is undone by the next frame step.
  arrow->SetActive(true);
  // playerToggle is false here, and the frame step applies it to both objects every time, not just
  // when it changes.
  tree->SetActive(false);
  rt.Step(1.0F / 60.0F);
  EXPECT_TRUE(tree->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(LeafColorChangerTest, SkinOnlyNamesAndOtherCasesAreUnknownAndChangeNothing) {
  // Puts both renderers on values other than their initial ones and leaves playerToggle false, so
  // any reset by an unknown name would show.
  Change("Sprout");
  Change("Pine");
  const Color pine = LeafColour();
  log.Take();
  for (const char* name : {"Bow", "Jeans", "Fall", "summer", "ZEST", ""}) {
    SCOPED_TRACE(name);
    Change(name);
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries().back().level, wp::LogLevel::kWarning);
    EXPECT_EQ(log.entries().back().text, std::string("Unknown leaf type: ") + name);
  }
  EXPECT_EQ(LeafColour(), pine);
  EXPECT_EQ(arrowRenderer->sharedMaterial(), arrowSkins[1]);
  EXPECT_FALSE(changer->playerToggle);
}

TEST_F(LeafColorChangerTest, AMissingArrowEntryStopsBeforeTheArrowIsShown) {
  // Entries 0 and 1 remain, so "Zest", which needs entry 2, fails. The material is looked up
  // before the flag is set, and both stay as they were.
  changer->arrowSkins.resize(2);
  Change("Zest");
  EXPECT_TRUE(LoggedError("LeafColorChanger"));
  EXPECT_FALSE(changer->playerToggle);
  EXPECT_EQ(arrowRenderer->sharedMaterial(), arrowSkins[0]);
}

}  // namespace
}  // namespace game
