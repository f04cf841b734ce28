#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/FeedTextures.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/QuadPainter.h"
#include "engine/platform/sdl/WorldView.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"

namespace wp::sdl {

/// The world part of a frame: every live sprite and renderer through the scene's camera, far
/// to near (on equal depth by sprite order, then by tree order), after the camera's background.
class WorldPass {
 public:
  WorldPass(SDL_Renderer* renderer, ImageCache& images, FeedTextures& feeds);

  /// Draws the world of `scene` onto the logical screen; `outputScale` is output pixels per
  /// logical pixel, the size at which art is rasterised.
  void Draw(Scene& scene, Vec2 screen, float outputScale);

 private:
  struct Item {
    float depth = 0;
    int order = 0;
    int sequence = 0;
    const SpriteRenderer* sprite = nullptr;
    const Renderer* renderer = nullptr;
  };

  void Collect(Scene& scene, const GameObject& object);
  void DrawSprite(const WorldView& view, const SpriteRenderer& sprite, Vec2 screen,
                  float outputScale);
  void DrawRenderer(const WorldView& view, const Renderer& renderer, Vec2 screen,
                    float outputScale);

  SDL_Renderer* renderer_;
  ImageCache* images_;
  FeedTextures* feeds_;
  QuadPainter painter_;
  std::vector<Item> items_;
  const Camera* camera_ = nullptr;
};

}  // namespace wp::sdl
