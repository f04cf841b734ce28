#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace wp::testing {

/// A runtime whose scene a test builds out of UI elements and buttons.
struct UiScene {
  Runtime rt;

  ObjectRef Ui(const std::string& name, UiRect rect, ObjectRef parent = {}) {
    const ObjectRef o = rt.scene().CreateObject(name, parent);
    o->rect = rect;
    return o;
  }
  /// An element with a picture and a button, as the scene's buttons are.
  ObjectRef ButtonObject(const std::string& name, UiRect rect, ObjectRef parent = {}) {
    const ObjectRef o = Ui(name, rect, parent);
    o->AddComponent<Image>();
    o->AddComponent<Button>();
    return o;
  }
};

}  // namespace wp::testing
