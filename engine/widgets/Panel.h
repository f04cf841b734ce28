#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"

namespace wp {

/// A UI element that Back closes, as a phone's Back closes what is open: an overlay, a menu, a
/// popup. `closeButton` is its own close control; Back presses it (BackAction), so whatever the
/// close does happens as when the player presses it. A panel that opens comes above every
/// panel open before it, so what the player opened last is on top, to see, to touch and for
/// Back. The panels open when the scene loads keep the scene's order.
class Panel final : public Component {
  WP_REFLECTED_CLASS()
 public:
  Ref<Button> closeButton;

  void Start() override;
  void OnEnable() override { BringToFront(gameObject()); }

  /// Moves `object` above every open panel drawn after it: level by level up the tree, past
  /// the last later sibling that holds one, and no further, so the scene's order stands for
  /// everything else. A panel does it itself at its next frame step; code that opens one
  /// during a frame step calls it to have it on top in that very frame.
  static void BringToFront(GameObject& object);
};

}  // namespace wp
