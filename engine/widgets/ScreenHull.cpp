#include "engine/widgets/ScreenHull.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

namespace wp {

namespace {

/// > 0 when o, a, b turn one way, < 0 the other, 0 when they are in a line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0F, 1.0F) : 0.0F;
  return glm::distance(p, a + ab * t);
}

}  // namespace

ScreenHull::ScreenHull(std::array<Vec2, kPoints> points) {
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Monotone chain: the lower hull left to right, then the upper one back.
  std::array<Vec2, 2 * kPoints> chain{};
  std::size_t k = 0;
  for (const Vec2 p : points) {
    while (k >= 2 && Cross(chain[k - 2], chain[k - 1], p) <= 0) --k;
    chain[k++] = p;
  }
  const std::size_t lower = k + 1;
  for (std::size_t i = kPoints - 1; i-- > 0;) {
    while (k >= lower && Cross(chain[k - 2], chain[k - 1], points[i]) <= 0) --k;
    chain[k++] = points[i];
  }
  size_ = k - 1;  // the chain ends where it began
  std::copy(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(size_), hull_.begin());
}

float ScreenHull::Distance(Vec2 p) const {
  bool inside = size_ >= 3;
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < size_; ++i) {
    const Vec2 a = hull_[i];
    const Vec2 b = hull_[(i + 1) % size_];
    if (Cross(a, b, p) < 0) inside = false;
    nearest = std::min(nearest, SegmentDistance(p, a, b));
  }
  return inside ? 0.0F : nearest;
}

}  // namespace wp
