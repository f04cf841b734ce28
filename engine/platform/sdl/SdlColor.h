#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace wp::sdl {

/// A 0..1 channel as a byte.
inline Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255));
}

inline SDL_Color ToSdl(Color c) {
  return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

/// Two colours multiplied channel by channel, as a tint applies to a picture.
inline SDL_Color Times(SDL_Color a, SDL_Color b) {
  const auto mul = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x * y + 127) / 255); };
  return SDL_Color{mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

}  // namespace wp::sdl
