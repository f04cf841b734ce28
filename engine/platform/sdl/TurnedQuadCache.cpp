#include "engine/platform/sdl/TurnedQuadCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/ImageCache.h"

namespace wp::sdl {
namespace {

/// Larger boxes are drawn straight away: the texture would cost more memory than it saves.
constexpr int kMostPixels = 1024 * 1024;

// Shifts of up to 0.01 logical pixels count as no change. Depth is not compared.
bool Same(const QuadPainter::Corners& a, const QuadPainter::Corners& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > 0.01F || std::abs(a[i].y - b[i].y) > 0.01F) return false;
  }
  return true;
}

bool Same(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

TurnedQuadCache::~TurnedQuadCache() {
  for (const Entry& e : entries_) SDL_DestroyTexture(e.target);
}

void TurnedQuadCache::Draw(const void* key, const WorldView& view, const glm::mat4& toWorld,
                           Vec2 size, const QuadPainter::Corners& corners, SDL_Texture* texture,
                           SDL_Color colour, const PixelGrid& grid) {
  Vec2 lo(1e30F);
  Vec2 hi(-1e30F);
  for (const Vec3& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  SDL_Rect box = grid.Snap(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  box.x -= 1;  // room for the edge pixels that rounding leaves out
  box.y -= 1;
  box.w += 2;
  box.h += 2;
  SDL_Rect seen;
  if (SDL_IntersectRect(&box, &grid.screen, &seen) == SDL_FALSE) return;
  if (!kept_ || seen.w * seen.h > kMostPixels) {
    painter_->Draw(view, toWorld, size, corners, texture, colour, true);
    return;
  }
  auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (found == entries_.end()) {
    entries_.push_back(Entry{key});
    found = entries_.end() - 1;
  }
  Entry& e = *found;
  e.lastUsed = frame_;
  // The quad goes in opaque and takes its alpha as it is copied, so a fading quad is drawn
  // once, not once a frame.
  const SDL_Color solid{colour.r, colour.g, colour.b, 255};
  const bool fresh = e.target != nullptr && e.box.w == seen.w && e.box.h == seen.h &&
                     e.box.x == seen.x && e.box.y == seen.y && e.source == texture &&
                     Same(e.colour, solid) && Same(e.corners, corners);
  if (!fresh) {
    if (e.target == nullptr || e.box.w != seen.w || e.box.h != seen.h) {
      if (e.target != nullptr) SDL_DestroyTexture(e.target);
      e.target = SDL_CreateTexture(renderer_, ImageCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                   seen.w, seen.h);
      if (e.target == nullptr) {
        painter_->Draw(view, toWorld, size, corners, texture, colour, true);
        return;
      }
      SDL_SetTextureBlendMode(e.target, SDL_BLENDMODE_BLEND);
    }
    // A target is drawn on in its own pixels, unscaled: the quad goes in at output size.
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, e.target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    if (recorder_ != nullptr) recorder_->Clear(renderer_);
    painter_->Draw(view, toWorld, size, corners, texture, solid, false, grid.scale,
                   Vec2(static_cast<float>(seen.x), static_cast<float>(seen.y)));
    SDL_SetRenderTarget(renderer_, previous);
    // Back on a texture (the world's, the frame's), drawn on in output pixels as well.
    if (previous != nullptr) grid.ApplyTo(renderer_);
    e.box = seen;
    e.source = texture;
    e.colour = solid;
    e.corners = corners;
  }
  SDL_SetTextureAlphaMod(e.target, colour.a);
  const SDL_FRect rect = grid.Logical(e.box);
  SDL_RenderCopyF(renderer_, e.target, nullptr, &rect);
  if (recorder_ != nullptr) recorder_->Copy(renderer_, e.target, nullptr, rect);
}

void TurnedQuadCache::EndFrame() {
  // The stamps are compared before frame_ advances; the other way round, every entry would look
  // unused.
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->lastUsed != frame_) {
      if (it->target != nullptr) SDL_DestroyTexture(it->target);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace wp::sdl
