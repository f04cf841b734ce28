/*
 * Draws frames into a surface in memory through SDL's software renderer, then reads single pixels
 * back or saves the whole as PNG. The drawer needs the renderer and the renderer the surface, so
 * they are built in that order and torn down in reverse. PixelAt and SavePng see what the last
 * Draw left.
 */
#include "engine/platform/sdl/OffscreenFrame.h"

#include <SDL_image.h>

#include <stdexcept>
#include <system_error>

#include "engine/core/DurableFile.h"

namespace wp::sdl {

namespace {

/// An SDL stream that appends whatever is written to `out`, so a picture is encoded whole in
/// memory before any byte reaches the disk.
SDL_RWops* AppendingTo(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  // The stream only grows, so its position is its end: after 100 bytes, asking for the position
  // (offset 0 from the current one) gives 100, and real moves fail with -1.
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const auto end =
        static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    return offset == 0 && whence != RW_SEEK_SET ? end : -1;
  };
  rw->read = [](SDL_RWops* /*self*/, void* /*to*/, size_t /*size*/, size_t /*count*/) -> size_t {
    return 0;
  };
  rw->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(from), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

OffscreenFrame::OffscreenFrame(int width, int height, const std::filesystem::path& assets,
                               const std::string& fontFile) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, ImageCache::kPixelFormat);
  if (surface_ == nullptr) throw std::runtime_error(std::string("no surface: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    // The destructor does not run when the constructor throws, so the surface is freed here.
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
  // SDL may batch drawing commands; presenting flushes them into the surface.
  SDL_RenderPresent(renderer_);
}

SDL_Color OffscreenFrame::PixelAt(int x, int y) const {
  // `x` and `y` must lie inside the surface. Rows are `pitch` bytes apart: with a pitch of 64,
  // pixel (3, 2) starts at byte 2 * 64 + 3 * 4 = 140.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  SDL_Color c;
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::optional<std::string> OffscreenFrame::SavePng(const std::filesystem::path& file) const {
  std::string png;
  SDL_RWops* out = AppendingTo(png);
  // The 1 has SDL_image close the stream, which frees it; `png` keeps the bytes.
  if (out == nullptr || IMG_SavePNG_RW(surface_, out, 1) != 0) {
    return std::string("encode: ") + SDL_GetError();
  }
  std::error_code error;
  // A file that does not exist yet fails the `exists` test below and goes to Replace.
  const std::filesystem::file_status status =
      std::filesystem::symlink_status(DurableFile::Resolve(file), error);
  // Renaming over a device (or /dev/stdout's link) would put a picture where it was.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return DurableFile::WriteInto(file, png);
  }
  return DurableFile::Replace(file, png);
}

}  // namespace wp::sdl
