#include "engine/platform/sdl/PicturePainter.h"

#include "engine/platform/sdl/SdlColor.h"

namespace wp::sdl {

void PicturePainter::Fill(const PixelGrid& grid, const SDL_Rect& pixels, SDL_Color colour) {
  if (colour.a == 0 || pixels.w <= 0 || pixels.h <= 0) return;
  constexpr int kLayerPixels = 256 * 256;
  SDL_Rect seen;
  if (colour.a < 255 && SDL_IntersectRect(&pixels, &grid.screen, &seen) == SDL_TRUE &&
      seen.w * seen.h >= kLayerPixels) {
    if (const ImageCache::Picture* layer = images_->Layer(colour, seen.w, seen.h)) {
      SDL_SetTextureBlendMode(layer->texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(layer->texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(layer->texture, colour.a);
      const SDL_FRect rect = grid.Logical(seen);
      SDL_RenderCopyF(renderer_, layer->texture, nullptr, &rect);
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, colour.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  const SDL_FRect rect = grid.Logical(pixels);
  SDL_RenderFillRectF(renderer_, &rect);
}

void PicturePainter::Draw(const ImageCache::Picture& picture, const PixelGrid& grid,
                          const SDL_Rect& pixels, SDL_Color tint) {
  if (tint.a == 0) return;
  if (picture.solid) {
    Fill(grid, pixels, Times(picture.solidColor, tint));
    return;
  }
  SDL_Texture* texture = picture.texture;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  if (picture.width != pixels.w || picture.height != pixels.h) {
    SDL_SetTextureBlendMode(
        texture, picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect rect = grid.Logical(pixels);
    SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
    return;
  }
  // SDL takes a texture's blend mode when a copy is queued, so each piece keeps its own.
  for (const ImageCache::Piece& piece : picture.pieces) {
    SDL_SetTextureBlendMode(
        texture, piece.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect rect = grid.Logical(SDL_Rect{
        pixels.x + piece.source.x, pixels.y + piece.source.y, piece.source.w, piece.source.h});
    SDL_RenderCopyF(renderer_, texture, &piece.source, &rect);
  }
}

}  // namespace wp::sdl
