#pragma once

#include <SDL.h>

#include <vector>

namespace wp::sdl {

/// A picture's pixels (kPixelFormat, alpha in the top byte) cut into what a pixel-for-pixel copy
/// on the CPU needs: bands of rows, each its covered span, its longest fully opaque run apart
/// when that is worth a plain copy; what is transparent is left out.
class PictureCuts {
 public:
  struct Piece {
    SDL_Rect source{};
    bool opaque = false;  ///< every pixel in it is opaque: copied without blending
  };
  /// Neighbouring bands that cut alike are joined into one.
  [[nodiscard]] static std::vector<Piece> Of(const SDL_Surface& pixels);
};

}  // namespace wp::sdl
