#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/sdl/DrawRecorder.h"
#include "engine/platform/sdl/FeedTextures.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/RedrawRegion.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/UiLayer.h"
#include "engine/platform/sdl/UiPass.h"
#include "engine/platform/sdl/WorldPass.h"

namespace wp::sdl {

/// Draws one frame of the live scene. The window and the off-screen target share it, so what
/// the tests render is what the player sees.
///
/// Draw order: the camera's background, then the world through the scene's camera, far to
/// near by depth (on equal depth by sprite order, then tree order); then the UI on top in tree
/// order, a parent before its children. The tint is a world sprite just in front of the
/// camera, so it lies over the whole world and under all of the UI. Only objects active in the
/// hierarchy are drawn.
///
/// It sets the renderer's logical size to the runtime's logical screen (scaled to fit,
/// letterboxed where the output's shape is not the screen's); the caller owns the renderer and
/// presents. Art and text are made at the output size the
/// logical screen maps to, and kept for the frames after.
///
/// A frame is found first (Prepare), then painted (Paint). Prepare tells whether the frame
/// looks as the one last painted, within what the output shows: the same pictures, texts and
/// colours on the same whole pixels (a world quad's corners within half a pixel), no new image
/// in a camera feed, the same output size. A caller that presents only changed frames spends
/// nothing on a still screen.
///
/// A frame that differs from the one on the screen only in a small part (the mascot
/// breathing) repaints that part alone: the frame is kept in a texture of its own, the part
/// that changed (RedrawRegion) is drawn again on it, cut to that part, and copied to the
/// output: that part alone where the output keeps its pixels from one frame to the next (SDL's
/// software renderer), else the whole. Other frames are painted straight onto the output; on a
/// GPU, while a camera's image moves behind the UI, the UI comes from a layer (UiLayer).
class FrameDrawer {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  /// `assets` is the folder that sprite and image paths are relative to; `fontFile` the
  /// TrueType font of every label.
  FrameDrawer(SDL_Renderer* renderer, std::filesystem::path assets,
              std::string fontFile = kDefaultFont);
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;
  ~FrameDrawer();

  /// Prepare, then Paint.
  void Draw(Runtime& runtime);
  /// Finds what the live scene shows now; true when that differs from the frame last painted
  /// (or none has been).
  bool Prepare(Runtime& runtime);
  /// Paints what Prepare found.
  void Paint();
  /// Forgets the frame on the screen, so that the next is painted whole, straight on the output
  /// (a benchmark's frame: what a screen costs when all of it changes).
  void Forget();
  /// Makes ahead of time up to `pictures` of the pictures that the live scene shows now, and
  /// nothing else; true once every one is made. A host that must not hold its thread for long
  /// makes a first frame this way, a few pictures at a time, before it draws it.
  bool MakeAhead(Runtime& runtime, int pictures);

  /// What the frame last painted repainted: the output pixels of the logical screen that
  /// changed, or all of it.
  [[nodiscard]] const SDL_Rect& repainted() const { return repainted_; }
  /// The output's pixels that the frame last painted changed, when it left the others as they
  /// were; none when it painted the whole output.
  [[nodiscard]] const std::optional<SDL_Rect>& outputPart() const { return outputPart_; }

  /// Pictures and texts made so far (a steady frame makes none), for checks and benchmarks.
  [[nodiscard]] std::uint64_t madePictures() const { return images_.made(); }
  [[nodiscard]] std::uint64_t madeTexts() const { return texts_.made(); }

  /// Notes every call the frames painted from now on make in `recorder` (a benchmark's); none
  /// stops.
  void Record(DrawRecorder* recorder);

 private:
  /// What sets a painted frame apart from another, besides the passes' own notes.
  struct Look {
    PixelGrid grid;
    std::uint64_t pictures = 0;  ///< made so far
    std::uint64_t texts = 0;
  };
  [[nodiscard]] Look LookNow() const;
  /// Whether the frame found differs from the one painted in a small enough part to repaint
  /// that part alone, in `region_`.
  [[nodiscard]] bool FindRegion();
  /// Paints the frame on the frame's own texture, within `grid_.clip` when it is set, and
  /// copies it to the output; false when there is no such texture.
  bool PaintKept();
  /// Where the logical screen lies on the output, in output pixels (past the letterbox bars).
  [[nodiscard]] SDL_FRect ScreenOnOutput() const;
  /// Whether the logical screen covers all of the output: no letterbox bars.
  [[nodiscard]] bool ScreenCoversOutput() const;

  SDL_Renderer* renderer_;
  PixelGrid grid_;
  bool worldShown_ = false;
  bool paintedWorldShown_ = false;
  RedrawRegion region_;
  bool partial_ = false;      ///< the frame found is repainted in `region_` alone
  bool lastPartial_ = false;  ///< the frames painted last were, or the same frame again
  bool changed_ = true;       ///< the frame found differs from the one painted
  /// The frame last painted, at output size, when it was painted there.
  SDL_Texture* kept_ = nullptr;
  bool keptCurrent_ = false;
  SDL_Rect repainted_{0, 0, 0, 0};
  bool outputKeeps_ = false;  ///< the output keeps its pixels from one frame to the next
  bool onGpu_ = false;        ///< the renderer draws on a GPU (RendererKind.h)
  std::optional<SDL_Rect> outputPart_;
  std::optional<Look> painted_;
  std::vector<UiPass::Command> paintedUi_;
  ImageCache images_;
  TextCache texts_;
  FeedTextures feeds_;
  WorldPass world_;
  UiPass ui_;
  DrawRecorder* recorder_ = nullptr;
  UiLayer uiLayer_;
};

}  // namespace wp::sdl
