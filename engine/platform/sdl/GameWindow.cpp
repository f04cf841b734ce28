#include "engine/platform/sdl/GameWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/Quoted.h"

namespace wp::sdl {

namespace {

/// The window's share of the desktop's usable height.
constexpr float kDesktopShare = 0.9F;
constexpr int kIconSize = 128;

void CheckDisplay() {
#ifdef __EMSCRIPTEN__
  return;  // a page always has its canvas
#endif
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset; either display alone is enough.
  const bool none = (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
  if (none) throw NoDisplayError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace

GameWindow::GameWindow(const std::filesystem::path& icon) {
  CheckDisplay();
  // The game quits on SIGINT and SIGTERM itself, also when its parent had them ignored.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A phone's Back is the game's (SDLK_AC_BACK), not the end of its activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw NoDisplayError(std::string("no display: ") + SDL_GetError());
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplayError("no display: SDL's video driver is " + Quoted(driver));
  }

  SDL_Rect usable{0, 0, kLogicalWidth / 2, kLogicalHeight / 2};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  const float scale = std::min(kDesktopShare * static_cast<float>(usable.h) / kLogicalHeight,
                               kDesktopShare * static_cast<float>(usable.w) / kLogicalWidth);
  const int width = std::max(1, static_cast<int>(kLogicalWidth * scale));
  const int height = std::max(1, static_cast<int>(kLogicalHeight * scale));
  window_ = SDL_CreateWindow("Wanderpet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplayError("cannot open a window: " + error);
  }
  // A frame's copies go to the GPU together, also when SDL_RENDER_DRIVER names the renderer
  // (SDL then leaves batching off unless asked).
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const char* const named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named != nullptr && std::string_view(named) == "software") SoftwareFramebuffer();
#ifdef __EMSCRIPTEN__
  // The game draws flat pictures: a page's WebGL canvas needs no depth buffer beside its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) {
    SoftwareFramebuffer();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplayError("cannot draw in the window: " + error);
  }
  SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
  SetIcon(icon);
}

GameWindow::~GameWindow() {
  // The renderer draws into the window and the window needs the video subsystem, so this order
  // matters.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GameWindow::rendererName() const {
  // Zeroed first, so that the name is null and "unknown" is returned if SDL cannot fill it in.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name != nullptr ? info.name : "unknown";
}

void GameWindow::SetIcon(const std::filesystem::path& icon) const {
#ifdef __EMSCRIPTEN__
  (void)icon;
  return;  // a page's icons are its manifest's: drawing one here only holds up the start
#endif
  SDL_RWops* file = SDL_RWFromFile(icon.string().c_str(), "rb");
  if (file == nullptr) return;  // a window without its icon is still the game
  SDL_Surface* image = IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize);
  SDL_RWclose(file);
  if (image == nullptr) return;
  SDL_SetWindowIcon(window_, image);
  SDL_FreeSurface(image);
}

void GameWindow::Present(const std::optional<SDL_Rect>& part) const {
  if (part) {
    SDL_RenderFlush(renderer_);
    if (SDL_UpdateWindowSurfaceRects(window_, &*part, 1) == 0) return;
  }
  SDL_RenderPresent(renderer_);
}

void GameWindow::SoftwareFramebuffer() {
  // Else SDL shows the software renderer's frames through an OpenGL texture of its own on X11,
  // which maps a whole GL driver (Mesa's llvmpipe under Xvfb: about 90 MB resident) to copy
  // one picture a frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::optional<std::string> GameWindow::SaveScreenshot(const std::filesystem::path& file) const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  int logicalW = 0;
  int logicalH = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
  // The logical size narrows reading to the letterboxed area: lift it for the whole window.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  const bool saved = shot != nullptr &&
                     SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                          shot->pitch) == 0 &&
                     IMG_SavePNG(shot, file.string().c_str()) == 0;
  std::optional<std::string> error;
  if (!saved) error = SDL_GetError();
  SDL_FreeSurface(shot);
  SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
  return error;
}

}  // namespace wp::sdl
