#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"

namespace wp {

/// A UI element that Back closes, as a phone's Back closes what is open: an overlay, a menu, a
/// popup. `closeButton` is its own close control; Back presses it (BackAction), so whatever the
/// close does happens as when the player presses it.
class Panel final : public Component {
  WP_REFLECTED_CLASS()
 public:
  Ref<Button> closeButton;
};

}  // namespace wp
