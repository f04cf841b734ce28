#pragma once

#include <SDL.h>

#include "engine/platform/sdl/DrawRecorder.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/RendererKind.h"

namespace wp::sdl {

/// Draws a picture into a rectangle of output pixels, tinted. A picture made at the
/// rectangle's size is copied piece by piece: opaque runs without blending, edges blended,
/// transparent parts skipped; a one-colour picture is a filled rectangle; any other is scaled.
class PicturePainter {
 public:
  PicturePainter(SDL_Renderer* renderer, ImageCache& images)
      : renderer_(renderer), images_(&images), layers_(DrawsOnCpu(renderer)) {}

  void Draw(const ImageCache::Picture& picture, const PixelGrid& grid, const SDL_Rect& pixels,
            SDL_Color tint, const void* owner = nullptr);
  /// The texels `part` of `texture` scaled onto `pixels`. Only what lands on the screen is
  /// handed to SDL, whose software renderer would otherwise scale the whole into a scratch
  /// surface of its own every time.
  void Scale(SDL_Texture* texture, const SDL_FRect& part, const PixelGrid& grid,
             const SDL_Rect& pixels);
  /// A rectangle filled with `colour`, blended when it is translucent: on the CPU a large one as
  /// a layer of that colour faded by its alpha, which SDL blends several times faster than a fill.
  /// `owner` is the object the fill belongs to, which keeps its layer from frame to frame.
  void Fill(const PixelGrid& grid, const SDL_Rect& pixels, SDL_Color colour,
            const void* owner = nullptr);
  /// Notes every call it makes in `recorder` from now on; none stops.
  void Record(DrawRecorder* recorder) { recorder_ = recorder; }

 private:
  SDL_Renderer* renderer_;
  ImageCache* images_;
  bool layers_;  ///< large translucent fills are layers (DrawsOnCpu)
  DrawRecorder* recorder_ = nullptr;
};

}  // namespace wp::sdl
