#pragma once

#include <SDL.h>

#include <string_view>

namespace wp::sdl {

/// Whether `renderer` draws on the CPU (SDL's software renderer). There a copy costs every
/// pixel it touches, so pictures are cut into pieces, a still world, a frame and a turned quad
/// are kept in textures of their own and a large translucent fill is a layer; a GPU draws a
/// picture, a fill or a turned quad as one quad for what a piece costs, and switching targets
/// is what costs it most.
[[nodiscard]] inline bool DrawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
         std::string_view(info.name) == "software";
}

}  // namespace wp::sdl
