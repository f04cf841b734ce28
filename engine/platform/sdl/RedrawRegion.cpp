/*
 * Keeps one bounding box over everything added, so the gap between two distant rectangles is
 * repainted too.
 */
#include "engine/platform/sdl/RedrawRegion.h"

#include <algorithm>

namespace wp::sdl {

void RedrawRegion::Add(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  if (empty()) {
    bounds_ = rect;
    return;
  }
  const int left = std::min(bounds_.x, rect.x);
  const int top = std::min(bounds_.y, rect.y);
  // Edges are compared, not widths: x 10, w 5 joined with x 30, w 10 spans 10 to 40, so w 30.
  const int right = std::max(bounds_.x + bounds_.w, rect.x + rect.w);
  const int bottom = std::max(bounds_.y + bounds_.h, rect.y + rect.h);
  bounds_ = SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace wp::sdl
