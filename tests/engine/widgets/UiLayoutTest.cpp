/*
 * Checks where UI elements land on the screen and in what order the live ones are walked. Each
 * test builds a small tree of rectangles, then compares RectOf, or the nodes handed out by
 * ForEachLive, with positions worked out by hand. An element's place follows from its parent's, so
 * an error high in a tree shows in everything below it.
 */
#include "engine/widgets/UiLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/widgets/FadeGroup.h"

namespace wp {
namespace {

void ExpectRect(const ScreenRect& r, Vec2 center, Vec2 size) {
  EXPECT_NEAR(r.center.x, center.x, 0.01F);
  EXPECT_NEAR(r.center.y, center.y, 0.01F);
  EXPECT_NEAR(r.size.x, size.x, 0.01F);
  EXPECT_NEAR(r.size.y, size.y, 0.01F);
}

// The rect lists anchor, offset and size: the anchor picks a point of the parent as a fraction,
// and the offset leads from there to the element's centre. Without a parent the screen takes that
// role.
ObjectRef Ui(Runtime& rt, const std::string& name, UiRect rect, ObjectRef parent = {}) {
  const ObjectRef o = rt.scene().CreateObject(name, parent);
  o->rect = rect;
  return o;
}

TEST(UiLayoutTest, AnchorsAndOffsetsPlaceInTheParent) {
  Runtime rt;
  const ObjectRef bars = Ui(rt, "Bars", {{0.5F, 0}, {0, 150}, {960, 180}});
  const ObjectRef bar = Ui(rt, "Bar", {{0.5F, 0}, {0, 30}, {900, 40}}, bars);
  const ObjectRef corner = Ui(rt, "Corner", {{1, 1}, {-60, -20}, {90, 40}}, bars);
  ExpectRect(*UiLayout::RectOf(*bars), {540, 150}, {960, 180});
  // The parent's top edge is at 60: the bar's centre sits 30 below it.
  ExpectRect(*UiLayout::RectOf(*bar), {540, 90}, {900, 40});
  ExpectRect(*UiLayout::RectOf(*corner), {540 + 480 - 60, 150 + 90 - 20}, {90, 40});
}

TEST(UiLayoutTest, ScaleGrowsTheElementAndItsChildrenAboutItsCentre) {
  Runtime rt;
  const ObjectRef nav = Ui(rt, "Nav", {{0.5F, 1}, {0, -110}, {1080, 200}});
  const ObjectRef button = Ui(rt, "Button", {{0.5F, 0.5F}, {-260, 0}, {220, 150}}, nav);
  const ObjectRef caption = Ui(rt, "Caption", {{0.5F, 1}, {0, -20}, {200, 40}}, button);
  button->SetLocalScale({1.25F, 1.25F, 1});
  const ScreenRect b = *UiLayout::RectOf(*button);
  // Nav's centre is at (540, 1920 - 110), and Button's is 260 to the left of it. Scaling leaves
  // that centre alone and only stretches the size: 220 * 1.25 = 275 and 150 * 1.25 = 187.5.
  ExpectRect(b, {280, 1810}, {275, 187.5F});
  EXPECT_FLOAT_EQ(b.scale.x, 1.25F);
  // 75 - 20 = 55 below the button's centre before the scale.
  ExpectRect(*UiLayout::RectOf(*caption), {280, 1810 + 55 * 1.25F}, {250, 50});
}

TEST(UiLayoutTest, AFillingLayerTakesATallerScreenAndItsEdgesCarryWhatIsAnchoredThere) {
  Runtime rt;
  // The screen is made 420 taller than the 1920 the other tests count on, so anything still placed
  // by the old height would show up below.
  rt.screen().FitTo(1080, 2340);
  UiRect filling;
  filling.fill = true;
  const ObjectRef root = Ui(rt, "UI", filling);
  const ObjectRef layer = Ui(rt, "Layer", filling, root);
  const ObjectRef menu = Ui(rt, "Menu", {{0.5F, 0}, {0, 105}, {1040, 150}}, layer);
  const ObjectRef nav = Ui(rt, "Nav", {{0.5F, 1}, {0, -110}, {1080, 200}}, layer);
  const ObjectRef card = Ui(rt, "Card", {{0.5F, 0.5F}, {0, 0}, {900, 700}}, layer);
  ExpectRect(*UiLayout::RectOf(*root), {540, 1170}, {1080, 2340});
  ExpectRect(*UiLayout::RectOf(*layer), {540, 1170}, {1080, 2340});
  ExpectRect(*UiLayout::RectOf(*menu), {540, 105}, {1040, 150});
  // Anchored to the bottom edge, Nav moves down with it, while Menu keeps its distance from the
  // top and Card stays in the middle.
  ExpectRect(*UiLayout::RectOf(*nav), {540, 2340 - 110}, {1080, 200});
  ExpectRect(*UiLayout::RectOf(*card), {540, 1170}, {900, 700});
  // The walk places them as RectOf does.
  std::vector<float> centres;
  UiLayout::ForEachLive(rt.scene(),
                        [&](const UiNode& node) { centres.push_back(node.rect.center.y); });
  // Parents come before their children and siblings in order of creation: root, layer, menu, nav,
  // card.
  EXPECT_EQ(centres, (std::vector<float>{1170, 1170, 105, 2340 - 110, 1170}));
}

TEST(UiLayoutTest, WalkIsTreeOrderOfLiveElementsWithFadesMultiplied) {
  Runtime rt;
  const ObjectRef a = Ui(rt, "A", {});
  a->AddComponent<FadeGroup>()->alpha = 0.5F;
  const ObjectRef b = Ui(rt, "B", {}, a);
  b->AddComponent<FadeGroup>()->alpha = 0.5F;
  Ui(rt, "C", {}, b);
  const ObjectRef hidden = Ui(rt, "Hidden", {}, a);
  Ui(rt, "UnderHidden", {}, hidden);
  hidden->SetActive(false);
  // World is given no rect, so the walk does not report it, yet it still reaches D beneath it.
  const ObjectRef world = rt.CreateObject("World");
  Ui(rt, "D", {}, world);

  std::vector<std::string> names;
  std::vector<float> opacity;
  UiLayout::ForEachLive(rt.scene(), [&](const UiNode& n) {
    names.push_back(n.object->name());
    opacity.push_back(n.opacity);
  });
  // UnderHidden was never switched off itself; its inactive parent is enough to keep it out.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));
  // B multiplies its own 0.5 with A's to 0.25, and C, with no group, takes that over unchanged. D
  // has no fade above it and stays at 1. These values are exact in binary, so plain equality
  // holds.
  EXPECT_EQ(opacity, (std::vector<float>{0.5F, 0.25F, 0.25F, 1}));
}

}  // namespace
}  // namespace wp
