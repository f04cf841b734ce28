/*
 * Paints pictures, flat colours and cut pieces through an SDL renderer, reckoning in whole output
 * pixels and turning them into logical units just before the SDL call. A one-colour picture
 * becomes a fill, one whose size differs from its target is scaled, and one that fits is copied by
 * its pieces. The scaling and piece-copying steps set no blend mode or tint, so their caller must
 * have set both on the texture. A recorder, when set, is told of a draw right after SDL is.
 */
#include "engine/platform/sdl/PicturePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlColor.h"

namespace wp::sdl {

void PicturePainter::Fill(const PixelGrid& grid, const SDL_Rect& pixels, SDL_Color colour,
                          const void* owner) {
  if (colour.a == 0 || pixels.w <= 0 || pixels.h <= 0) return;
  constexpr int kLayerPixels = 128 * 128;
  SDL_Rect seen;
  // Only the part on the screen counts towards a layer: 128 by 128 visible pixels (16384) are
  // enough, 200 by 80 (16000) are not and take the plain fill.
  if (layers_ && colour.a < 255 && SDL_IntersectRect(&pixels, &grid.screen, &seen) == SDL_TRUE &&
      seen.w * seen.h >= kLayerPixels) {
    // Without a layer, control falls through to the plain fill below, so the rectangle is still
    // drawn.
    if (const ImageCache::Picture* layer = images_->Layer(owner, colour, seen.w, seen.h)) {
      SDL_SetTextureBlendMode(layer->texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(layer->texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(layer->texture, colour.a);
      const SDL_FRect rect = grid.Logical(seen);
      SDL_RenderCopyF(renderer_, layer->texture, nullptr, &rect);
      if (recorder_ != nullptr) recorder_->Copy(renderer_, layer->texture, nullptr, rect);
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, colour.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  const SDL_FRect rect = grid.Logical(pixels);
  SDL_RenderFillRectF(renderer_, &rect);
  if (recorder_ != nullptr) recorder_->Fill(renderer_, &rect);
}

void PicturePainter::Scale(SDL_Texture* texture, const SDL_FRect& part, const PixelGrid& grid,
                           const SDL_Rect& pixels) {
  SDL_Rect seen;
  if (pixels.w <= 0 || pixels.h <= 0 ||
      SDL_IntersectRect(&pixels, &grid.screen, &seen) == SDL_FALSE) {
    return;
  }
  // Texels per output pixel, used to cut the source to match the visible part. For 100 texels on
  // 200 pixels from x = -50, with the screen from 0, perX is 0.5 and the source starts at texel
  // 25.
  const double perX = static_cast<double>(part.w) / pixels.w;
  const double perY = static_cast<double>(part.h) / pixels.h;
  const int left = static_cast<int>(std::floor(part.x + (seen.x - pixels.x) * perX));
  const int top = static_cast<int>(std::floor(part.y + (seen.y - pixels.y) * perY));
  // The far edges round outwards but stop at the end of the part, so rounding cannot pull in
  // texels beyond it.
  const int right =
      std::min(static_cast<int>(std::ceil(part.x + part.w)),
               static_cast<int>(std::ceil(part.x + (seen.x + seen.w - pixels.x) * perX)));
  const int bottom =
      std::min(static_cast<int>(std::ceil(part.y + part.h)),
               static_cast<int>(std::ceil(part.y + (seen.y + seen.h - pixels.y) * perY)));
  const SDL_Rect source{left, top, std::max(1, right - left), std::max(1, bottom - top)};
  const SDL_FRect rect = grid.Logical(seen);
  SDL_RenderCopyF(renderer_, texture, &source, &rect);
  if (recorder_ != nullptr) recorder_->Copy(renderer_, texture, &source, rect);
}

void PicturePainter::Draw(const ImageCache::Picture& picture, const PixelGrid& grid,
                          const SDL_Rect& pixels, SDL_Color tint, const void* owner,
                          const Shortcuts& shortcuts) {
  if (tint.a == 0) return;
  if (picture.solid) {
    Fill(grid, pixels, Times(picture.solidColor, tint), owner);
    return;
  }
  // Each texture keeps one blend mode and tint from frame to frame: SDL's software renderer
  // takes heap memory whenever they change.
  const bool tinted = shortcuts.tinted != nullptr;
  SDL_Texture* texture = tinted ? shortcuts.tinted : picture.texture;
  // Tinted textures hold the tint's colour already, so only its alpha is left to apply; modulating
  // by the colour again would tint twice.
  const SDL_Color mod = tinted ? SDL_Color{255, 255, 255, tint.a} : tint;
  const bool copy = picture.opaque && tint.a == 255;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  // Pieces are measured in the picture's own pixels, so they fit only a target of exactly its
  // size.
  if (picture.width != pixels.w || picture.height != pixels.h) {
    const SDL_FRect whole{0, 0, static_cast<float>(picture.width),
                          static_cast<float>(picture.height)};
    Scale(texture, whole, grid, pixels);
    return;
  }
  // A translucent tint needs every piece blended, so no opaque texture is used then.
  SDL_Texture* opaque = tint.a != 255 ? nullptr
                        : tinted      ? shortcuts.tintedOpaque
                                      : picture.opaqueTexture;
  if (opaque != nullptr) {
    SDL_SetTextureBlendMode(opaque, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(opaque, mod.r, mod.g, mod.b);
  }
  CopyPieces(picture.pieces, texture, opaque, grid, pixels, shortcuts.covers);
}

void PicturePainter::CopyPieces(const std::vector<PictureCuts::Piece>& pieces, SDL_Texture* texture,
                                SDL_Texture* opaque, const PixelGrid& grid, const SDL_Rect& pixels,
                                std::span<const SDL_Rect> covers) {
  for (const PictureCuts::Piece& piece : pieces) {
    const SDL_Rect to{pixels.x + piece.source.x, pixels.y + piece.source.y, piece.source.w,
                      piece.source.h};
    if (Covered(covers, to)) continue;
    const SDL_FRect rect = grid.Logical(to);
    // An opaque piece still comes from the ordinary texture when there is no opaque one.
    SDL_Texture* const from = piece.opaque && opaque != nullptr ? opaque : texture;
    SDL_RenderCopyF(renderer_, from, &piece.source, &rect);
    if (recorder_ != nullptr) recorder_->Copy(renderer_, from, &piece.source, rect);
  }
}

}  // namespace wp::sdl
