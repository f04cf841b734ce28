#include "engine/widgets/Panel.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace wp {

const ClassInfo& Panel::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Panel>("Panel").EngineClass().Field("closeButton", &Panel::closeButton).Build();
  return info;
}

namespace {

/// Whether `object` or anything live beneath it is an open panel.
bool HoldsOpenPanel(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  if (object.GetComponent<Panel>().IsValid()) return true;
  const Scene& scene = object.scene();
  return std::any_of(object.children().begin(), object.children().end(),
                     [&scene](const Id child) { return HoldsOpenPanel(*scene.TryObject(child)); });
}

}  // namespace

void Panel::Start() {
  // Panels open in the scene file start together, in the file's order: that order stands.
  if (runtime().frameCount() > 0) BringToFront(gameObject());
}

void Panel::BringToFront(GameObject& object) {
  const Scene& scene = object.scene();
  for (GameObject* node = &object; GameObject* parent = node->parent().TryGet(); node = parent) {
    const std::vector<Id>& siblings = parent->children();
    const GameObject* above = nullptr;
    for (auto it = std::find(siblings.begin(), siblings.end(), node->id()) + 1;
         it != siblings.end(); ++it) {
      const GameObject* sibling = scene.TryObject(*it);
      if (HoldsOpenPanel(*sibling)) above = sibling;
    }
    if (above != nullptr) node->PlaceAfter(*above);
  }
}

}  // namespace wp
