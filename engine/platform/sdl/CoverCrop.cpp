/*
 * Compares the image's aspect with the frame's to choose which side to trim.
 */
#include "engine/platform/sdl/CoverCrop.h"

namespace wp::sdl {

SDL_FRect CoverCrop(int width, int height, Vec2 frame) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  if (width <= 0 || height <= 0 || frame.x <= 0 || frame.y <= 0) return {0, 0, w, h};
  const float aspect = frame.x / frame.y;
  // 400 × 300 in a square frame keeps 300 columns, from x = 50.
  if (w / h > aspect) {
    const float kept = h * aspect;
    return {(w - kept) / 2, 0, kept, h};
  }
  const float kept = w / aspect;
  return {0, (h - kept) / 2, w, kept};
}

}  // namespace wp::sdl
