/*
 * Owns a surface, a software renderer drawing into it and a FrameDrawer on that renderer, built in
 * this order and torn down in reverse. After Draw, the surface can be sampled or saved.
 */
#include "engine/platform/sdl/OffscreenFrame.h"

#include <SDL_image.h>

#include <stdexcept>

namespace wp::sdl {

OffscreenFrame::OffscreenFrame(int width, int height, const std::filesystem::path& assets,
                               const std::string& fontFile) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, ImageCache::kPixelFormat);
  if (surface_ == nullptr) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  }
  drawer_ = std::make_unique<FrameDrawer>(renderer_, assets, fontFile);
}

OffscreenFrame::~OffscreenFrame() {
  drawer_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenFrame::Draw(Runtime& runtime) {
  drawer_->Draw(runtime);
  // Flushes the drawing commands SDL has queued, so the surface holds the finished frame.
  SDL_RenderPresent(renderer_);
}

// The coordinates must lie inside the surface, as they are not checked. Rows are pitch bytes
// apart: with a pitch of 400, pixel (10, 2) starts at byte 840.
SDL_Color OffscreenFrame::PixelAt(int x, int y) const {
  const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  SDL_Color c;
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenFrame::SavePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(surface_, file.c_str()) == 0;
}

}  // namespace wp::sdl
