#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wp::sdl {

/// A drawing's root element, read the way the rasteriser (nanosvg, inside SDL_image) reads it
/// and written anew: sized `width` × `height` with the drawing's view box stretched over it, so
/// that exactly that many pixels are made whatever the drawing's own proportions. The rasteriser
/// scales by the size it finds last, and a drawing with no size, or a root it reads otherwise
/// than a plain search would, had it rasterise at any size or read out of bounds; so a drawing
/// is only handed over with a root written here.
class SvgRoot {
 public:
  struct Sized {
    std::string drawing;  ///< the drawing with its root replaced; empty when `fault` is set
    std::string fault;    ///< why it has no root that can be sized
  };

  /// `svg` with its root sized; a fault when the first element is not `<svg>`, another `<svg>`
  /// follows, the root gives no size (a view box, else a width and height in pixels), or the
  /// drawing paints with a gradient (`url(`), which the rasteriser here reads out of bounds for.
  [[nodiscard]] static Sized Stretch(std::string_view svg, int width, int height);
};

}  // namespace wp::sdl
