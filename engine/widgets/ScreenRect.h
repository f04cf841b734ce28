#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace wp {

/// Where a UI element lands on the 1080 × 1920 logical screen (pixels, y down), with the scale
/// it and its parents carry, so that a label knows how large to set its text.
struct ScreenRect {
  Vec2 center{0, 0};
  Vec2 size{0, 0};   ///< already scaled; never negative
  Vec2 scale{1, 1};  ///< the product of the transform scales down to this element

  [[nodiscard]] Vec2 min() const { return center - size * 0.5F; }
  [[nodiscard]] Vec2 max() const { return center + size * 0.5F; }
  /// Edges included, so that two touching buttons both take a tap on their seam (the later wins).
  [[nodiscard]] bool Contains(Vec2 p) const {
    return std::abs(p.x - center.x) <= size.x * 0.5F && std::abs(p.y - center.y) <= size.y * 0.5F;
  }
};

}  // namespace wp
