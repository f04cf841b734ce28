#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace wp {

/// A sprite drawn in the world at its object's transform, tinted by a colour (alpha included).
class SpriteRenderer final : public Component {
  WP_REFLECTED_CLASS()
 public:
  SpriteRef sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};  ///< world units before the object's scale
  int order = 0;    ///< drawing order among sprites: higher is drawn later, on top
};

}  // namespace wp
