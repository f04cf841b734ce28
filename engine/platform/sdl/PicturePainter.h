#pragma once

#include <SDL.h>

#include <span>
#include <vector>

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

  /// What the software renderer may copy instead, or leave out.
  struct Shortcuts {
    /// The picture's textures with the tint's colour in their pixels (TintedCopies), copied
    /// unmodulated; none to modulate the picture's own.
    SDL_Texture* tinted = nullptr;
    SDL_Texture* tintedOpaque = nullptr;
    /// Rectangles painted opaque after it: a piece wholly inside one is not copied.
    std::span<const SDL_Rect> covers;
  };

  void Draw(const ImageCache::Picture& picture, const PixelGrid& grid, const SDL_Rect& pixels,
            SDL_Color tint, const void* owner, const Shortcuts& shortcuts);
  void Draw(const ImageCache::Picture& picture, const PixelGrid& grid, const SDL_Rect& pixels,
            SDL_Color tint, const void* owner = nullptr) {
    Draw(picture, grid, pixels, tint, owner, Shortcuts{});
  }
  /// The `pieces` of a picture or text at `pixels`, each copied from `texture` as it is set, or
  /// from `opaque` (when given) for an opaque piece; those wholly inside one of `covers` are
  /// left out.
  void CopyPieces(const std::vector<PictureCuts::Piece>& pieces, SDL_Texture* texture,
                  SDL_Texture* opaque, const PixelGrid& grid, const SDL_Rect& pixels,
                  std::span<const SDL_Rect> covers);
  /// Whether `pixels` lie wholly inside one of `covers`.
  [[nodiscard]] static bool Covered(std::span<const SDL_Rect> covers, const SDL_Rect& pixels) {
    for (const SDL_Rect& cover : covers) {
      if (PixelGrid::Within(pixels, cover)) return true;
    }
    return false;
  }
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
