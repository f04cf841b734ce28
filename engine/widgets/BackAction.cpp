/*
 * Finds the live panel drawn last and presses its own close button under the runtime's guard.
 */
#include "engine/widgets/BackAction.h"

#include "engine/core/Runtime.h"
#include "engine/widgets/UiLayout.h"

namespace wp {

Ref<Panel> BackAction::Topmost(Runtime& runtime) {
  Ref<Panel> top;
  UiLayout::ForEachLive(runtime.scene(), [&](const UiNode& node) {
    const Ref<Panel> panel = node.object->GetComponent<Panel>();
    if (panel.IsValid()) top = panel;  // later in draw order is on top
  });
  return top;
}

Ref<Panel> BackAction::Press(Runtime& runtime) {
  const Ref<Panel> top = Topmost(runtime);
  if (const Panel* panel = top.TryGetT()) {
    runtime.Guarded(*panel, "Back", [panel] { panel->closeButton->Press(); });
  }
  // The handle was taken before the press, so the caller learns which panel was on top then.
  return top;
}

}  // namespace wp
