#pragma once

#include <SDL.h>

#include <cmath>

namespace wp::sdl {

/// The output's pixels under the logical screen, `scale` output pixels to a logical one. A
/// rectangle snapped to them and handed back to SDL lands on exactly those pixels (SDL cuts
/// the fractions off after scaling), so a picture made at that size is copied pixel for pixel.
struct PixelGrid {
  float scale = 1;
  SDL_Rect screen{0, 0, 0, 0};  ///< the logical screen's pixels
  /// The pixels being repainted, when only part of the frame is: drawing outside is cut off.
  SDL_Rect clip{0, 0, 0, 0};

  [[nodiscard]] SDL_Rect Snap(float x, float y, float w, float h) const {
    const int left = static_cast<int>(std::lround(x * scale));
    const int top = static_cast<int>(std::lround(y * scale));
    const int right = static_cast<int>(std::lround((x + w) * scale));
    const int bottom = static_cast<int>(std::lround((y + h) * scale));
    return SDL_Rect{left, top, right - left, bottom - top};
  }
  /// Whether `pixels` lie wholly outside the clip, when there is one: nothing of them to draw.
  [[nodiscard]] bool Outside(const SDL_Rect& pixels) const {
    return clip.w > 0 && clip.h > 0 && SDL_HasIntersection(&pixels, &clip) == SDL_FALSE;
  }
  /// Sets the renderer's current target (a texture at output size) to draw in logical units
  /// on these pixels, within `clip` when there is one.
  void ApplyTo(SDL_Renderer* renderer) const {
    // SDL scales a clip rectangle by the scale set at the time: set in pixels, at scale 1.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetClipRect(renderer, clip.w > 0 && clip.h > 0 ? &clip : nullptr);
    SDL_RenderSetScale(renderer, scale, scale);
  }
  /// Whether `inner` lies wholly inside `outer`.
  [[nodiscard]] static bool Within(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
  }
  [[nodiscard]] SDL_FRect Logical(const SDL_Rect& r) const {
    constexpr float kInside = 0.01F;  // within the pixel, clear of rounding
    return SDL_FRect{
        (static_cast<float>(r.x) + kInside) / scale, (static_cast<float>(r.y) + kInside) / scale,
        (static_cast<float>(r.w) + kInside) / scale, (static_cast<float>(r.h) + kInside) / scale};
  }
};

}  // namespace wp::sdl
