/*
 * Draws a flat rectangle placed in the 3D world as a textured or plain quad on the screen.
 * Projecting the corners comes first and can rule the quad out; drawing then takes those corners
 * and picks between a plain SDL rectangle and a mesh of triangles. The vertex and index buffers
 * are kept between draws and refilled for each mesh, so one painter can build only one mesh at a
 * time.
 */
#include "engine/platform/sdl/QuadPainter.h"

#include <algorithm>
#include <cmath>

namespace wp::sdl {
namespace {

// Cells along each side of a mesh in perspective: 8 gives 81 vertices and 384 indices, which the
// constructor reserves.
constexpr int kGrid = 8;
/// Depths closer than this ratio leave an affine map within a fraction of a pixel.
constexpr float kFlatDepthRatio = 1.002F;

Vec3 Corner(const glm::mat4& toWorld, Vec2 local) {
  return Vec3(toWorld * glm::vec4(local.x, local.y, 0, 1));
}

}  // namespace

QuadPainter::QuadPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  vertices_.reserve(std::size_t{kGrid + 1} * (kGrid + 1));
  indices_.reserve(std::size_t{kGrid} * kGrid * 6);
}

bool QuadPainter::Project(const WorldView& view, const glm::mat4& toWorld, Vec2 size, Vec2 screen,
                          Corners& out) {
  const Vec2 h = size * 0.5F;
  // Top left, top right, bottom right, bottom left, with local y pointing up; the other methods
  // rely on this order.
  const std::array<Vec2, 4> local{Vec2(-h.x, h.y), Vec2(h.x, h.y), Vec2(h.x, -h.y),
                                  Vec2(-h.x, -h.y)};
  Vec2 lo(1e30F);
  Vec2 hi(-1e30F);
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec3 world = Corner(toWorld, local[i]);
    // One corner at or before the near plane rejects the whole quad, as nothing here clips it.
    // `out` is then only partly filled and must not be used.
    if (view.Depth(world) <= view.nearClip()) return false;
    out[i] = view.Project(world);
    lo = glm::min(lo, Vec2(out[i]));
    hi = glm::max(hi, Vec2(out[i]));
  }
  // Tests the box around the corners, so a slanted quad that misses the screen may still pass; one
  // that merely touches an edge does not.
  return hi.x > 0 && hi.y > 0 && lo.x < screen.x && lo.y < screen.y;
}

// True for an upright, unmirrored rectangle within 0.01 on the screen; its sides need not be
// equal.
bool QuadPainter::IsSquare(const Corners& c) {
  return std::abs(c[0].y - c[1].y) < 0.01F && std::abs(c[0].x - c[3].x) < 0.01F &&
         std::abs(c[2].y - c[3].y) < 0.01F && std::abs(c[2].x - c[1].x) < 0.01F &&
         c[1].x > c[0].x && c[3].y > c[0].y;
}

Vec2 QuadPainter::PixelSize(const Corners& c, float outputScale) {
  const auto length = [](Vec3 a, Vec3 b) { return glm::length(Vec2(b) - Vec2(a)); };
  // Takes the longer of each pair of opposite edges: a top of 100 and a bottom of 80 at output
  // scale 2 give a width of 200.
  return Vec2(std::max(length(c[0], c[1]), length(c[3], c[2])),
              std::max(length(c[0], c[3]), length(c[1], c[2]))) *
         outputScale;
}

void QuadPainter::Draw(const WorldView& view, const glm::mat4& toWorld, Vec2 size, const Corners& c,
                       SDL_Texture* texture, SDL_Color colour, bool blend, float scale, Vec2 offset,
                       const SDL_FRect& uv) {
  const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  // The rectangle is built straight from the corners, without scale or offset, so any other values
  // must go through the mesh.
  if (IsSquare(c) && scale == 1 && offset == Vec2(0, 0)) {
    const SDL_FRect rect{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
    if (texture != nullptr) {
      SDL_SetTextureBlendMode(texture, mode);
      SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
      SDL_SetTextureAlphaMod(texture, colour.a);
      int width = 0;
      int height = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
      const auto texels = [](float fraction, int extent) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(extent)));
      };
      // SDL takes the source in whole texels: a uv.x of 0.25 on a texture 256 wide becomes 64.
      const SDL_Rect part{texels(uv.x, width), texels(uv.y, height), texels(uv.w, width),
                          texels(uv.h, height)};
      SDL_RenderCopyF(renderer_, texture, &part, &rect);
      if (recorder_ != nullptr) recorder_->Copy(renderer_, texture, &part, rect);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, mode);
      SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
      SDL_RenderFillRectF(renderer_, &rect);
      if (recorder_ != nullptr) recorder_->Fill(renderer_, &rect);
    }
    return;
  }

  float nearest = c[0].z;
  float farthest = c[0].z;
  for (const Vec3& p : c) {
    nearest = std::min(nearest, p.z);
    farthest = std::max(farthest, p.z);
  }
  // SDL maps a texture evenly across each triangle, so perspective needs smaller cells. Depths of
  // 10 and 10.01 (ratio 1.001) make one cell, 10 and 11 make 8 by 8.
  const int n = farthest / nearest > kFlatDepthRatio ? kGrid : 1;
  vertices_.clear();
  indices_.clear();
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      const float v = static_cast<float>(j) / static_cast<float>(n);
      // Every vertex is projected anew from the world, v running down while local y runs up, hence
      // the reversed sign.
      const Vec3 p = view.Project(Corner(toWorld, {(u - 0.5F) * size.x, (0.5F - v) * size.y}));
      vertices_.push_back(SDL_Vertex{{p.x * scale - offset.x, p.y * scale - offset.y},
                                     colour,
                                     {uv.x + u * uv.w, uv.y + v * uv.h}});
    }
  }
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // Vertices lie row by row, n + 1 to a row: with n = 8, the cell at i = 2, j = 1 has corners
      // 11, 12, 20 and 21, split along 11 to 21.
      const int a = j * (n + 1) + i;
      const int b = a + 1;
      const int d = a + n + 1;
      const int e = d + 1;
      indices_.insert(indices_.end(), {a, b, e, a, e, d});
    }
  }
  if (texture != nullptr) {
    // The colour and alpha travel in the vertices, so the texture's own modulation is set neutral.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  if (recorder_ != nullptr) {
    recorder_->Geometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                        indices_.data(), static_cast<int>(indices_.size()));
  }
}

}  // namespace wp::sdl
