#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

namespace wp::sdl {

/// What the frame loop draws on: the game's window, or in tests a picture in memory.
class Screen {
 public:
  Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  [[nodiscard]] virtual SDL_Renderer* renderer() const = 0;
  /// Shows what was drawn. `part`: only those pixels changed, and the renderer keeps the
  /// others on the screen (FrameDrawer::outputPart), so they alone are sent.
  virtual void Present(const std::optional<SDL_Rect>& part) const = 0;
  /// Writes the screen as it is drawn now as PNG; the error when it could not.
  [[nodiscard]] virtual std::optional<std::string> SaveScreenshot(
      const std::filesystem::path& file) const = 0;
};

}  // namespace wp::sdl
