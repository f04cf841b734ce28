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
};

}  // namespace wp
