#pragma once

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

/// Calls `visit(const Component&, const WidgetLook&)` for every drawn widget on `object`, in the
/// order of its components.
template <class Visit>
void ForEachDrawnWidget(const GameObject& object, Visit&& visit) {
  const Scene& scene = object.scene();
  for (const Id id : object.components()) {
    const Component* c = scene.TryComponent(id);
    if (c == nullptr) continue;
    if (const WidgetLook* look = c->Class().look) visit(*c, *look);
  }
}

}  // namespace wp
