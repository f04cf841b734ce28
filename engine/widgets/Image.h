#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace wp {

/// A UI image showing a sprite, tinted by a colour.
class Image final : public Component {
  WP_REFLECTED_CLASS()
 public:
  SpriteRef sprite;
  Color color{1, 1, 1, 1};
};

}  // namespace wp
