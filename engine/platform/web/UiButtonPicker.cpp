/*
 * Walks the scene's objects depth first, working out each rectangle from its parent's and
 * remembering the latest button hit. An inactive object ends its branch, and one without a
 * rectangle passes its parent's on.
 */
#include "engine/platform/web/UiButtonPicker.h"

#include <functional>

#include "engine/widgets/Button.h"

namespace wp {

Button* UiButtonPicker::Pick(Vec2 point) const {
  Scene& scene = runtime_->scene();
  Button* hit = nullptr;
  // min and size of the parent's rectangle.
  const std::function<void(Id, Vec2, Vec2)> visit = [&](Id id, Vec2 parentMin, Vec2 parentSize) {
    GameObject* object = scene.TryObject(id);
    if (object == nullptr || !object->activeInHierarchy()) return;
    Vec2 min = parentMin;
    Vec2 size = parentSize;
    if (object->rect) {
      const UiRect& rect = *object->rect;
      // In a parent 1080 wide at x = 0, anchor 0.5 and position 100 put the centre at 640.
      const Vec2 center = parentMin + rect.anchor * parentSize + rect.position;
      size = rect.size;
      min = center - size * 0.5F;
      const bool inside = point.x >= min.x && point.x <= min.x + size.x && point.y >= min.y &&
                          point.y <= min.y + size.y;
      if (inside) {
        Button* button = object->GetComponent<Button>().TryGetT();
        if (button != nullptr && button->interactable) hit = button;
      }
    }
    // Children are visited even when the point misses this rectangle, since they may reach beyond
    // it.
    for (const Id child : object->children()) visit(child, min, size);
  };
  for (const Id root : scene.roots()) visit(root, {0, 0}, kReferenceScreen);
  return hit;
}

}  // namespace wp
