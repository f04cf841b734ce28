/*
 * Keeps the painted UI in one screen-sized texture and copies only the rows it covers onto the
 * frame. Draw asks Fit for a texture that matches the grid, repaints it when the command list
 * differs from the one kept in drawn_, and then blends the bands over the output. UiPass::Prepare
 * has to run first, because its commands are both what gets painted and the measure of change.
 */
#include "engine/platform/sdl/UiLayer.h"

#include <algorithm>

#include "engine/platform/sdl/ImageCache.h"

namespace wp::sdl {

bool UiLayer::Draw(UiPass& ui, const PixelGrid& grid) {
  if (!Fit(grid)) return false;
  if (!current_ || ui.commands() != drawn_) {
    SDL_SetRenderTarget(renderer_, texture_);
    grid.ApplyTo(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    ui.Draw(grid);
    SDL_SetRenderTarget(renderer_, nullptr);
    drawn_ = ui.commands();
    current_ = true;
    ++redraws_;
    FindBands(grid);
  }
  for (const SDL_Rect& band : bands_) {
    const SDL_FRect rect = grid.Logical(band);
    SDL_RenderCopyF(renderer_, texture_, &band, &rect);
    if (recorder_ != nullptr) recorder_->Copy(renderer_, texture_, &band, rect);
  }
  return true;
}

void UiLayer::Release() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  current_ = false;
  drawn_.clear();
  bands_.clear();
}

bool UiLayer::Fit(const PixelGrid& grid) {
  if (texture_ != nullptr && size_.w == grid.screen.w && size_.h == grid.screen.h &&
      scale_ == grid.scale) {
    return true;
  }
  // Release also clears current_, so a new texture is not shown before Draw has filled it.
  Release();
  texture_ = SDL_CreateTexture(renderer_, ImageCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                               grid.screen.w, grid.screen.h);
  if (texture_ == nullptr) return false;
  // Its colour is premultiplied by the alpha the UI left it: added as it is, over what the
  // UI lets through.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture_, premultiplied) != 0) {
    Release();
    return false;
  }
  size_ = grid.screen;
  scale_ = grid.scale;
  return true;
}

void UiLayer::FindBands(const PixelGrid& grid) {
  bands_.clear();
  for (const UiPass::Command& c : drawn_) {
    SDL_Rect seen{};
    if (SDL_IntersectRect(&c.pixels, &grid.screen, &seen) == SDL_TRUE) bands_.push_back(seen);
  }
  std::sort(bands_.begin(), bands_.end(),
            [](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
  // Rows apart by less than this are one band: a copy of the empty pixels between costs a GPU
  // less than another draw call.
  const int gap = grid.screen.h / 16;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const SDL_Rect r = bands_[i];
    SDL_Rect* last = kept > 0 ? &bands_[kept - 1] : nullptr;
    if (last != nullptr && r.y <= last->y + last->h + gap) {
      SDL_Rect both{};
      SDL_UnionRect(last, &r, &both);
      *last = both;
    } else {
      bands_[kept++] = r;
    }
  }
  bands_.resize(kept);
}

}  // namespace wp::sdl
