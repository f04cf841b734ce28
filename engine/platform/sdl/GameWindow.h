#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/core/LogicalScreen.h"
#include "engine/platform/sdl/Screen.h"

namespace wp::sdl {

/// The game cannot open its window: no display, or SDL refused.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's window: portrait, the logical screen (as tall as the window's shape makes it,
/// LogicalScreen) scaled to fit and letterboxed beyond its shapes, resizable, titled
/// "Wanderpet" with the mascot as its icon, opened at 16:9 sized to fit the desktop. It draws
/// with an accelerated renderer when there is one, the software renderer otherwise.
class GameWindow final : public Screen {
 public:
  static constexpr int kLogicalWidth = static_cast<int>(LogicalScreen::kWidth);
  static constexpr int kLogicalHeight = static_cast<int>(LogicalScreen::kShortestHeight);

  /// Initialises SDL's video and opens the window; throws NoDisplayError when there is no
  /// display to show it on (SDL's offscreen and dummy drivers count as none).
  GameWindow(const std::filesystem::path& icon);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow() override;

  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const override { return renderer_; }
  [[nodiscard]] Uint32 windowId() const { return SDL_GetWindowID(window_); }
  /// What the renderer is called ("opengl", "software", ...).
  [[nodiscard]] std::string rendererName() const;

  /// Shows what was drawn. `part`: only those window pixels changed, and the renderer keeps
  /// the others on the window (SDL's software renderer does, FrameDrawer::outputPart), so they
  /// alone are sent.
  void Present(const std::optional<SDL_Rect>& part) const override;
  /// Writes the window as it is drawn now, letterbox bars included, as PNG; the error when it
  /// could not.
  [[nodiscard]] std::optional<std::string> SaveScreenshot(
      const std::filesystem::path& file) const override;

 private:
  void SetIcon(const std::filesystem::path& icon) const;
  static void SoftwareFramebuffer();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace wp::sdl
