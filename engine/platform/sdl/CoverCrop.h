#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

namespace wp::sdl {

/// The part of a `width` × `height` image that fills a frame shaped like `frame` with the image's
/// own proportions kept: the middle of it, the overhang cut equally from both sides. A camera
/// image is shown this way, never stretched.
[[nodiscard]] SDL_FRect CoverCrop(int width, int height, Vec2 frame);

}  // namespace wp::sdl
