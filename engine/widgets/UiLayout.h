#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/UiRect.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/ScreenRect.h"

namespace wp {

/// One live UI element as drawn: its object, where it lands and the opacity its fade groups
/// leave it (their alphas multiplied from the root down).
struct UiNode {
  const GameObject* object = nullptr;
  ScreenRect rect;
  float opacity = 1;
};

/// Places UI elements on the logical screen. An element's rect is laid out in its parent's rect
/// (the screen for a top-level one, or for one whose parent is no UI element); the transform's
/// scale (x, y) then scales the element about its centre, and so all of its children too, as
/// the navigation buttons grow when their screen is current. Draw order is tree order: a parent
/// before its children, children in order, so the later of two overlapping elements is on top.
class UiLayout {
 public:
  /// The whole logical screen of `size` (the runtime's LogicalScreen), unscaled.
  [[nodiscard]] static ScreenRect Screen(Vec2 size) { return {size * 0.5F, size, {1, 1}}; }
  /// The place of an element with `rect` and local scale `scale` inside `parent`.
  [[nodiscard]] static ScreenRect Place(const ScreenRect& parent, const UiRect& rect, Vec2 scale);
  /// The place of a UI object, through all its parents; none when it has no rect.
  [[nodiscard]] static std::optional<ScreenRect> RectOf(const GameObject& object);

  /// Calls `visit(const UiNode&)` for every live UI element, in draw order. An inactive object
  /// hides its whole subtree; an object without a rect under a UI element passes its parent's
  /// place on to its children.
  template <class Visit>
  static void ForEachLive(Scene& scene, Visit&& visit) {
    const ScreenRect screen = Screen(scene.runtime().screen().size());
    for (const Id root : scene.roots()) {
      if (const GameObject* object = scene.TryObject(root)) {
        Walk(scene, *object, screen, 1, visit);
      }
    }
  }

 private:
  template <class Visit>
  static void Walk(Scene& scene, const GameObject& object, const ScreenRect& parent,
                   float parentOpacity, Visit& visit) {
    if (!object.activeSelf() || object.isTemplate()) return;
    ScreenRect here = parent;
    float opacity = parentOpacity;
    if (object.rect) {
      here = Place(parent, *object.rect, Vec2(object.localScale()));
      const Ref<FadeGroup> fade = object.GetComponent<FadeGroup>();
      if (const FadeGroup* group = fade.TryGetT()) opacity *= group->alpha;
      visit(UiNode{&object, here, opacity});
    }
    for (const Id child : object.children()) {
      if (const GameObject* c = scene.TryObject(child)) Walk(scene, *c, here, opacity, visit);
    }
  }
};

}  // namespace wp
