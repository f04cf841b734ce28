/*
 * Writes the bytes to a picture file and takes it through loading, caching and painting on a
 * software renderer. SVG and PNG share one path and differ only in the file name they are given. A
 * refused picture is a normal outcome as long as the loader gives a reason.
 */
#include "fuzz/PictureReaders.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/PicturePainter.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "fuzz/FuzzScratch.h"

namespace wp::fuzz {

namespace {

/// One small software-rendered target for every input, as `sim --render` draws, made once.
SDL_Renderer* Target() {
  // Neither the surface nor the renderer is freed: both serve until the process ends.
  static SDL_Renderer* const renderer = [] {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, sdl::ImageCache::kPixelFormat);
    return surface == nullptr ? nullptr : SDL_CreateSoftwareRenderer(surface);
  }();
  if (renderer == nullptr) std::abort();
  return renderer;
}

void ReadPicture(std::string_view bytes, const std::string& name) {
  const std::filesystem::path file = WriteInput(bytes, name);
  sdl::ImageCache::LoadFault fault;
  if (SDL_Surface* tried = sdl::ImageCache::Load(file, 16, 16, &fault)) {
    // The caller owns a surface that Load returns, and a leak here would add up over many inputs.
    SDL_FreeSurface(tried);
  } else if (fault.reason.empty()) {
    std::abort();  // every refusal says why
  }
  SDL_Renderer* renderer = Target();
  // A new cache for each input, since the file name is always the same and an earlier picture must
  // not answer for this one.
  sdl::ImageCache cache(renderer, file.parent_path());
  sdl::PicturePainter painter(renderer, cache);
  const sdl::PixelGrid grid{1, SDL_Rect{0, 0, 64, 64}};
  // One wide and one tall, narrow size, so scaling is tried in both proportions.
  for (const auto& [width, height] : {std::pair{48, 32}, std::pair{7, 61}}) {
    if (const sdl::ImageCache::Picture* picture = cache.Get(name, width, height)) {
      painter.Draw(*picture, grid, SDL_Rect{3, 2, width, height}, SDL_Color{255, 200, 100, 180});
    }
  }
  cache.EndFrame();
}

}  // namespace

void ReadSvg(std::string_view bytes) {
  ReadPicture(bytes, "fuzz.svg");
}

void ReadPng(std::string_view bytes) {
  ReadPicture(bytes, "fuzz.png");
}

}  // namespace wp::fuzz
