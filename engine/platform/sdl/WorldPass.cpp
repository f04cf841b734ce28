#include "engine/platform/sdl/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/SdlColor.h"

namespace wp::sdl {

WorldPass::WorldPass(SDL_Renderer* renderer, ImageCache& images, FeedTextures& feeds)
    : renderer_(renderer), images_(&images), feeds_(&feeds), painter_(renderer) {
  items_.reserve(256);
}

void WorldPass::Collect(Scene& scene, const GameObject& object) {
  if (!object.activeSelf() || object.isTemplate()) return;
  if (camera_ == nullptr) camera_ = object.GetComponent<Camera>().TryGetT();
  const int sequence = static_cast<int>(items_.size());
  if (const SpriteRenderer* s = object.GetComponent<SpriteRenderer>().TryGetT()) {
    items_.push_back(Item{0, s->order, sequence, s, nullptr});
  }
  if (const Renderer* r = object.GetComponent<Renderer>().TryGetT()) {
    items_.push_back(Item{0, 0, sequence, nullptr, r});
  }
  for (const Id child : object.children()) {
    if (const GameObject* c = scene.TryObject(child)) Collect(scene, *c);
  }
}

void WorldPass::Draw(Scene& scene, Vec2 screen, float outputScale) {
  items_.clear();
  camera_ = nullptr;
  for (const Id root : scene.roots()) {
    if (const GameObject* o = scene.TryObject(root)) Collect(scene, *o);
  }
  if (camera_ == nullptr) return;  // no camera sees the world: the UI alone is drawn

  const SDL_Color background = ToSdl(camera_->background);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  const SDL_FRect all{0, 0, screen.x, screen.y};
  SDL_RenderFillRectF(renderer_, &all);

  const WorldView view(*camera_, screen);
  for (Item& item : items_) {
    const GameObject& o =
        item.sprite != nullptr ? item.sprite->gameObject() : item.renderer->gameObject();
    item.depth = view.Depth(o.position());
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (const Item& item : items_) {
    if (item.sprite != nullptr) {
      DrawSprite(view, *item.sprite, screen, outputScale);
    } else {
      DrawRenderer(view, *item.renderer, screen, outputScale);
    }
  }
}

void WorldPass::DrawSprite(const WorldView& view, const SpriteRenderer& sprite, Vec2 screen,
                           float outputScale) {
  const SDL_Color tint = ToSdl(sprite.color);
  if (!sprite.sprite || tint.a == 0) return;
  const glm::mat4 toWorld = sprite.gameObject().LocalToWorld();
  QuadPainter::Corners corners;
  if (!QuadPainter::Project(view, toWorld, sprite.size, screen, corners)) return;
  const Vec2 pixels = QuadPainter::PixelSize(corners, outputScale);
  const ImageCache::Picture* picture =
      images_->Get(sprite.sprite->path, static_cast<int>(std::ceil(pixels.x)),
                   static_cast<int>(std::ceil(pixels.y)));
  if (picture == nullptr) return;
  if (picture->solid) {  // a plain colour, as the tint is: no texture to sample
    const SDL_Color fill = Times(picture->solidColor, tint);
    painter_.Draw(view, toWorld, sprite.size, corners, nullptr, fill, fill.a < 255);
    return;
  }
  painter_.Draw(view, toWorld, sprite.size, corners, picture->texture, tint,
                !picture->opaque || tint.a < 255);
}

void WorldPass::DrawRenderer(const WorldView& view, const Renderer& renderer, Vec2 screen,
                             float outputScale) {
  const MaterialRef& material = renderer.sharedMaterial();
  if (!material) return;
  const SDL_Color colour = ToSdl(material->color);
  if (colour.a == 0) return;
  const glm::mat4 toWorld = renderer.gameObject().LocalToWorld();
  QuadPainter::Corners corners;
  if (!QuadPainter::Project(view, toWorld, renderer.size, screen, corners)) return;
  if (material->mainTexture) {
    // A streamed image (the camera feed) is opaque; until its first frame there is nothing.
    SDL_Texture* feed = feeds_->Get(material->mainTexture);
    if (feed != nullptr) {
      painter_.Draw(view, toWorld, renderer.size, corners, feed, colour, colour.a < 255);
    }
    return;
  }
  if (material->image) {
    const Vec2 pixels = QuadPainter::PixelSize(corners, outputScale);
    const ImageCache::Picture* picture =
        images_->Get(material->image->path, static_cast<int>(std::ceil(pixels.x)),
                     static_cast<int>(std::ceil(pixels.y)));
    if (picture != nullptr) {
      painter_.Draw(view, toWorld, renderer.size, corners, picture->texture, colour,
                    !picture->opaque || colour.a < 255);
    }
    return;
  }
  painter_.Draw(view, toWorld, renderer.size, corners, nullptr, colour, colour.a < 255);
}

}  // namespace wp::sdl
