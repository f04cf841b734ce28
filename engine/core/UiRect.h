#pragma once

#include "engine/core/Math.h"

namespace wp {

/// Where a UI element sits, in pixels of the 1080 × 1920 reference screen: the anchor is a
/// point of the parent's rectangle (0..1 each way, y down), the position is the offset of the
/// element's centre from it, the size its width and height.
struct UiRect {
  Vec2 anchor{0.5F, 0.5F};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
};

}  // namespace wp
