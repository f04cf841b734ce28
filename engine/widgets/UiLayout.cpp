#include "engine/widgets/UiLayout.h"

#include <glm/common.hpp>

namespace wp {

ScreenRect UiLayout::Place(const ScreenRect& parent, const UiRect& rect, Vec2 scale) {
  // Laid out in the parent's unscaled space around its centre, then carried through its scale.
  const Vec2 parentUnscaled = parent.size / glm::max(glm::abs(parent.scale), Vec2(1e-6F));
  const Vec2 offset = (rect.anchor - 0.5F) * parentUnscaled + rect.position;
  ScreenRect placed;
  placed.scale = parent.scale * scale;
  placed.center = parent.center + offset * parent.scale;
  placed.size = glm::abs((rect.fill ? parentUnscaled : rect.size) * placed.scale);
  return placed;
}

std::optional<ScreenRect> UiLayout::RectOf(const GameObject& object) {
  if (!object.rect) return std::nullopt;
  const ObjectRef parentRef = object.parent();
  const GameObject* parent = parentRef.TryGet();
  std::optional<ScreenRect> outer;
  // The nearest ancestor with a rect holds this one; none means the screen.
  while (parent != nullptr && !(outer = RectOf(*parent))) parent = parent->parent().TryGet();
  return Place(outer.value_or(Screen(object.scene().runtime().screen().size())), *object.rect,
               Vec2(object.localScale()));
}

}  // namespace wp
