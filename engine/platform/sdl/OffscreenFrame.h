#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/sdl/FrameDrawer.h"

namespace wp::sdl {

/// A frame drawn with no display and no video driver: SDL's software renderer on a surface of
/// its own. As a window of its shape would, it gives the runtime's logical screen that shape
/// (LogicalScreen) and letterboxes what lies beyond it.
class OffscreenFrame {
 public:
  /// Throws std::runtime_error when the surface or the renderer cannot be made.
  OffscreenFrame(int width, int height, const std::filesystem::path& assets,
                 const std::string& fontFile = FrameDrawer::kDefaultFont);
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;
  ~OffscreenFrame();

  void Draw(Runtime& runtime);
  [[nodiscard]] const FrameDrawer& drawer() const { return *drawer_; }
  [[nodiscard]] FrameDrawer& drawer() { return *drawer_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  /// The pixels drawn so far, in ImageCache::kPixelFormat.
  [[nodiscard]] const SDL_Surface& surface() const { return *surface_; }
  /// The colour at a pixel of the surface (not of the logical screen).
  [[nodiscard]] SDL_Color PixelAt(int x, int y) const;
  /// Writes the surface as a PNG, as the store writes its file (DurableFile): the picture is
  /// whole or the old file is left; a device or a pipe named as the file is written into.
  /// Returns why it could not ("write: No space left on device"); none when all went well.
  [[nodiscard]] std::optional<std::string> SavePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameDrawer> drawer_;
};

}  // namespace wp::sdl
