/*
 * Builds nested panels whose close buttons note the panel's name and hide it, then checks which
 * open panel a back press closes and in what order. A test fills the scene, runs StartPhase, and
 * then asks Topmost or calls Press. The closed list tells what the listeners did, and the log
 * collector, fed by the runtime's log, tells of a press that failed.
 */
#include "engine/widgets/BackAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Image.h"

namespace wp {
namespace {

/// Panels on a full-screen UI root; each close control notes its panel and hides it.
struct PanelScene {
  PanelScene() { rt.log().AddSink(log.AsSink()); }

  ObjectRef MakePanel(const std::string& name, ObjectRef parent) {
    const ObjectRef panel = rt.scene().CreateObject(name, parent);
    panel->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {800, 800}};
    panel->AddComponent<Image>();
    const ObjectRef close = rt.scene().CreateObject("Close", panel);
    close->rect = UiRect{{0.5F, 1}, {0, -60}, {200, 80}};
    const Ref<Button> button = close->AddComponent<Button>();
    // Panel and name are captured by copy because the listener runs after MakePanel has returned;
    // the scene itself is held by pointer, so it must stay where it was built.
    button->AddListener(*button, [this, panel, name] {
      closed.push_back(name);
      panel->SetActive(false);
    });
    panel->AddComponent<Panel>()->closeButton = button;
    return panel;
  }

  Runtime rt;
  LogCollector log;
  std::vector<std::string> closed;
};

TEST(BackAction, ClosesThePanelDrawnOnTopFirstAndTheRootsLast) {
  PanelScene s;
  const ObjectRef ui = s.MakePanel("Screens", {});
  ui->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {1080, 1920}};
  const ObjectRef menu = s.MakePanel("Menu", ui);
  s.MakePanel("Popup", menu);  // inside the menu: drawn over it
  s.MakePanel("Info", ui);
  s.MakePanel("Hidden", ui)->SetActive(false);
  s.rt.StartPhase();

  EXPECT_EQ(BackAction::Topmost(s.rt)->gameObject().name(), "Info");
  // One press more than the four open panels: the fifth finds none and adds nothing to closed.
  for (int i = 0; i < 5; ++i) BackAction::Press(s.rt);
  EXPECT_EQ(s.closed, (std::vector<std::string>{"Info", "Popup", "Menu", "Screens"}));
  EXPECT_FALSE(BackAction::Topmost(s.rt).IsValid());
  EXPECT_FALSE(BackAction::Press(s.rt).IsValid());  // nothing open: nothing to do
}

TEST(BackAction, APanelWithoutACloseControlIsReportedAsItsFault) {
  PanelScene s;
  const ObjectRef popup = s.MakePanel("Popup", {});
  // The Close object stays in the tree; only the reference to it is emptied, and that alone must
  // make the press fail.
  popup->GetComponent<Panel>()->closeButton = {};
  s.rt.StartPhase();

  EXPECT_EQ(BackAction::Press(s.rt)->gameObject().name(), "Popup");
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(s.log.Count("Panel on 'Popup': Back failed: reference to a component is not set "
                        "(empty: closeButton)"),
            1);
}

}  // namespace
}  // namespace wp
