#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/QuadPainter.h"
#include "engine/platform/sdl/RendererKind.h"

namespace wp::sdl {

/// Turned quads drawn once into a texture of their own and copied from it while they stay as
/// they are: SDL's software renderer fills a textured triangle several times slower than it
/// copies the same pixels, and a turned mascot stands still most of the time. A GPU's are drawn
/// straight away.
class TurnedQuadCache {
 public:
  TurnedQuadCache(SDL_Renderer* renderer, QuadPainter& painter)
      : renderer_(renderer), painter_(&painter), kept_(DrawsOnCpu(renderer)) {
    entries_.reserve(32);
  }
  TurnedQuadCache(const TurnedQuadCache&) = delete;
  TurnedQuadCache& operator=(const TurnedQuadCache&) = delete;
  ~TurnedQuadCache();

  /// Draws as QuadPainter::Draw would, blended; `key` tells one quad from another.
  void Draw(const void* key, const WorldView& view, const glm::mat4& toWorld, Vec2 size,
            const QuadPainter::Corners& corners, SDL_Texture* texture, SDL_Color colour,
            const PixelGrid& grid);
  /// Call once a frame, after drawing: releases the quads not drawn in it.
  void EndFrame();
  /// Notes every call it makes in `recorder` from now on (its painter's are the painter's).
  void Record(DrawRecorder* recorder) { recorder_ = recorder; }

 private:
  struct Entry {
    const void* key = nullptr;
    SDL_Texture* target = nullptr;
    SDL_Rect box{};
    QuadPainter::Corners corners{};
    SDL_Texture* source = nullptr;
    SDL_Color colour{};
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  QuadPainter* painter_;
  /// Quads are kept at all: on a GPU a turned quad is one draw, and a target of its own a
  /// switch that costs more.
  bool kept_;
  std::vector<Entry> entries_;
  std::uint64_t frame_ = 0;
  DrawRecorder* recorder_ = nullptr;
};

}  // namespace wp::sdl
