#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"

namespace wp::sdl {

/// Streaming textures for pixel images that change, such as a camera feed: each is uploaded
/// only when its serial shows a new image.
class FeedTextures {
 public:
  explicit FeedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  FeedTextures(const FeedTextures&) = delete;
  FeedTextures& operator=(const FeedTextures&) = delete;
  ~FeedTextures();

  /// The texture showing `image`'s newest pixels; nullptr while it has none.
  SDL_Texture* Get(const std::shared_ptr<Texture>& image);
  /// Releases the textures of images that no longer exist.
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<Texture> image;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0;
  };

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;
};

}  // namespace wp::sdl
