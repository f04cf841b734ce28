#include "engine/widgets/UiPicker.h"

#include "engine/core/Runtime.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiLayout.h"

namespace wp {

Ref<Button> UiPicker::ButtonAt(Runtime& runtime, Vec2 screenPoint) {
  const GameObject* top = nullptr;
  UiLayout::ForEachLive(runtime.scene(), [&](const UiNode& node) {
    if (!node.rect.Contains(screenPoint)) return;
    const Image* image = node.object->GetComponent<Image>().TryGetT();
    if (node.object->GetComponent<Button>().IsValid() ||
        (image != nullptr && image->catchesTouches)) {
      top = node.object;  // later in draw order is on top
    }
  });
  if (top == nullptr) return {};
  // A button's own icon or art takes the touch for it, as a caption does.
  Ref<Button> button = top->GetComponent<Button>();
  for (ObjectRef up = top->parent(); !button.IsValid() && up.IsValid(); up = up->parent()) {
    button = up->GetComponent<Button>();
  }
  const Button* b = button.TryGetT();
  return b != nullptr && b->interactable ? button : Ref<Button>();
}

}  // namespace wp
