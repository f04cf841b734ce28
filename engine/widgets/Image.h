#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace wp {

/// A UI image showing a sprite, tinted by a colour.
class Image final : public Component {
  WP_REFLECTED_CLASS()
 public:
  /// How much darker the image of a held button is drawn, and how faint one that takes no
  /// presses.
  static constexpr float kHeldShade = 0.72F;
  static constexpr float kDisabledAlpha = 0.5F;

  SpriteRef sprite;
  Color color{1, 1, 1, 1};
  /// It shields what lies beneath from touches, as a panel does; a picture that only passes
  /// over the screen (the backing of a floating label) lets them through.
  bool catchesTouches = true;
  /// The sprite's width over its height, which it keeps while it covers the image, centred, on
  /// a screen of another shape (a backdrop of the whole screen, cut by the screen's edges);
  /// 0 stretches the sprite to the image.
  float aspect = 0;
};

}  // namespace wp
