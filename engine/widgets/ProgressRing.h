#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wp {

/// A UI ring of beads around its rect's centre whose value 0..1 is drawn clockwise from the
/// top: the beads up to the value in the fill colour, the others in the track colour.
class ProgressRing final : public Component {
  WP_REFLECTED_CLASS()
 public:
  float value = 0;
  Color fillColor{1, 1, 1, 1};
  Color trackColor{0.1F, 0.1F, 0.14F, 0.25F};
  SpriteRef bead;  ///< one bead's picture, tinted; none: square beads
  int beads = 40;
};

}  // namespace wp
