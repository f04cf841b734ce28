#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/FeedTextures.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/PicturePainter.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/QuadPainter.h"
#include "engine/platform/sdl/WorldView.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"

namespace wp::sdl {

/// The world part of a frame: every live sprite and renderer through the scene's camera, far
/// to near (on equal depth by sprite order, then by tree order), after the camera's background.
/// Whatever lies behind an opaque quad that fills the screen (the camera feed) is not drawn.
class WorldPass {
 public:
  WorldPass(SDL_Renderer* renderer, ImageCache& images, FeedTextures& feeds);

  /// Draws the world of `scene` onto the logical screen of size `screen`.
  void Draw(Scene& scene, Vec2 screen, const PixelGrid& grid);

 private:
  /// A quad to draw: a sprite or a renderer, its corners on the screen and what it shows.
  struct Item {
    float depth = 0;
    int order = 0;
    int sequence = 0;
    const SpriteRenderer* sprite = nullptr;
    const Renderer* renderer = nullptr;
    QuadPainter::Corners corners{};
    SDL_Color colour{};
    const ImageCache::Picture* picture = nullptr;
    SDL_Texture* feed = nullptr;
  };

  void Collect(Scene& scene, const GameObject& object);
  /// Projects the item and finds what it shows; false when there is nothing to draw.
  bool Resolve(const WorldView& view, Item& item, Vec2 screen, const PixelGrid& grid);
  [[nodiscard]] static bool Covers(const Item& item, Vec2 screen);
  void DrawItem(const WorldView& view, const Item& item, const PixelGrid& grid);

  ImageCache* images_;
  FeedTextures* feeds_;
  QuadPainter quads_;
  PicturePainter pictures_;
  std::vector<Item> items_;
  const Camera* camera_ = nullptr;
};

}  // namespace wp::sdl
