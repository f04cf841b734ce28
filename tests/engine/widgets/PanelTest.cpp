#include "engine/widgets/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/widgets/BackAction.h"
#include "engine/widgets/Image.h"

namespace wp {
namespace {

/// A full-screen UI root: menus, popups and the layers that group them.
struct Screens {
  Screens() {
    ui = rt.CreateObject("UI");
    ui->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {1080, 1920}};
  }

  ObjectRef Group(const std::string& name) { return rt.scene().CreateObject(name, ui); }
  ObjectRef MakePanel(const std::string& name, ObjectRef parent, bool open) {
    const ObjectRef panel = rt.scene().CreateObject(name, parent);
    panel->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {800, 800}};
    panel->AddComponent<Image>();
    panel->AddComponent<Panel>();
    panel->SetActive(open);
    return panel;
  }
  /// The names of `parent`'s children, in drawing order.
  std::vector<std::string> Order(ObjectRef parent) {
    std::vector<std::string> names;
    for (const Id child : parent->children()) names.push_back(rt.scene().TryObject(child)->name());
    return names;
  }
  std::string Top() { return BackAction::Topmost(rt)->gameObject().name(); }

  Runtime rt;
  ObjectRef ui;
};

TEST(Panel, APanelOpenedLaterIsDrawnAboveThoseOpenBeforeIt) {
  Screens s;
  const ObjectRef overlays = s.Group("Overlays");
  const ObjectRef info = s.MakePanel("Info", overlays, false);
  const ObjectRef tutorials = s.Group("Tutorials");
  const ObjectRef help = s.MakePanel("StepsHelp", tutorials, false);
  s.Group("Notice");  // no panel: keeps its place among the rest
  s.MakePanel("Welcome", s.ui, true);
  s.rt.StartPhase();
  ASSERT_EQ(s.Top(), "Welcome");

  help->SetActive(true);  // first opened: its start brings it up
  s.rt.Step(0.016);
  EXPECT_EQ(s.Top(), "StepsHelp");
  EXPECT_EQ(s.Order(s.ui),
            (std::vector<std::string>{"Overlays", "Notice", "Welcome", "Tutorials"}));

  info->SetActive(true);
  s.rt.Step(0.016);
  EXPECT_EQ(s.Top(), "Info");
  EXPECT_EQ(s.Order(s.ui),
            (std::vector<std::string>{"Notice", "Welcome", "Tutorials", "Overlays"}));

  // Opened again, after closing: above again (by its enable, now).
  help->SetActive(false);
  s.rt.Step(0.016);
  help->SetActive(true);
  s.rt.Step(0.016);
  EXPECT_EQ(s.Top(), "StepsHelp");
}

TEST(Panel, PanelsOpenWhenTheSceneLoadsKeepItsOrder) {
  Screens s;
  const ObjectRef menu = s.MakePanel("Menu", s.ui, true);
  s.MakePanel("Inner", menu, true);  // inside the menu: drawn over it only
  s.MakePanel("Popup", s.ui, true);
  s.MakePanel("Splash", s.ui, true);
  s.rt.StartPhase();
  s.rt.Step(0.016);
  EXPECT_EQ(s.Order(s.ui), (std::vector<std::string>{"Menu", "Popup", "Splash"}));
  EXPECT_EQ(s.Top(), "Splash");
}

TEST(Panel, BroughtToFrontAtOnceByCodeThatOpensItInAFrame) {
  Screens s;
  const ObjectRef later = s.MakePanel("Later", s.ui, false);
  s.MakePanel("Open", s.ui, true);
  s.rt.StartPhase();
  later->SetActive(true);
  Panel::BringToFront(*later);
  EXPECT_EQ(s.Top(), "Later");
  Panel::BringToFront(*later);  // already on top: nothing moves
  EXPECT_EQ(s.Order(s.ui), (std::vector<std::string>{"Open", "Later"}));
}

}  // namespace
}  // namespace wp
