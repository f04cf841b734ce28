#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/DrawRecorder.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/UiPass.h"

namespace wp::sdl {

/// The UI over a world that changes every frame (the camera's view), on a GPU: drawn into a
/// texture of its own when what it shows changes, and otherwise copied from there onto the
/// frame, in the few bands of the screen that it covers. Its forty-odd pictures and labels
/// would each be a draw call of every frame; copied, they are a draw call a band.
///
/// The texture holds premultiplied colour (the UI drawn over transparent black), which is
/// blended as such, so a frame looks as one with the UI drawn straight onto it.
class UiLayer {
 public:
  explicit UiLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;
  ~UiLayer() { Release(); }

  /// Paints what `ui` noted onto the current target through the layer, drawing the layer first
  /// when it holds something else; false when there is no such texture, and nothing was painted.
  bool Draw(UiPass& ui, const PixelGrid& grid);
  /// Lets the texture go, once the world behind stays still again.
  void Release();
  /// How many times the layer has been drawn, for checks and benchmarks.
  [[nodiscard]] std::uint64_t redraws() const { return redraws_; }
  /// Notes the copies it draws with in `recorder` from now on; none stops.
  void Record(DrawRecorder* recorder) { recorder_ = recorder; }

 private:
  bool Fit(const PixelGrid& grid);
  /// The rows of the screen that the commands paint, as few rectangles, for the copy.
  void FindBands(const PixelGrid& grid);

  SDL_Renderer* renderer_;
  DrawRecorder* recorder_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect size_{0, 0, 0, 0};
  float scale_ = 0;
  bool current_ = false;
  std::vector<UiPass::Command> drawn_;
  std::vector<SDL_Rect> bands_;
  std::uint64_t redraws_ = 0;
};

}  // namespace wp::sdl
