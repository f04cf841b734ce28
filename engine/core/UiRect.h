#pragma once

#include "engine/core/Math.h"

namespace wp {

/// Where a UI element sits, in logical pixels (LogicalScreen): the anchor is a point of the
/// parent's rectangle (0..1 each way, y down), the position is the offset of the element's
/// centre from it, the size its width and height. A filling element takes its parent's size
/// instead of its own, so that a screen's layer grows with a taller screen and what it anchors
/// to its top or bottom follows that edge.
struct UiRect {
  Vec2 anchor{0.5F, 0.5F};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
  bool fill = false;
};

}  // namespace wp
