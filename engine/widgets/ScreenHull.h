#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace wp {

/// The outline a box shows on the screen: the convex hull of its projected corners, so that a
/// tap beside a piece can be measured against the piece as the player sees it.
class ScreenHull {
 public:
  /// A box's corners.
  static constexpr std::size_t kPoints = 8;

  /// The hull of the points, in screen pixels.
  explicit ScreenHull(std::array<Vec2, kPoints> points);

  /// How far `p` lies from the outline: 0 inside or on it.
  [[nodiscard]] float Distance(Vec2 p) const;

 private:
  std::array<Vec2, kPoints> hull_{};
  std::size_t size_ = 0;  ///< turning one way round; 2 when the points lie on a line
};

}  // namespace wp
