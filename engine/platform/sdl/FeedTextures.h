#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"

namespace wp::sdl {

/// Textures for pixel images that change, such as a camera feed: each is updated in place, only
/// when its serial shows a new image, from its `rgba` or, for an image whose pixels the platform
/// keeps (a TextureSource), straight from there into the GPU texture. Pixels copied from `rgba`
/// may be seen through a veil (a translucent colour over them) as they are copied, which costs
/// the copy nothing and spares a blend over the screen. It also tells each image whether the
/// frame showed it (Texture::onScreen).
class FeedTextures {
 public:
  explicit FeedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  FeedTextures(const FeedTextures&) = delete;
  FeedTextures& operator=(const FeedTextures&) = delete;
  ~FeedTextures();

  /// Before a frame is worked out: no image is shown in it yet.
  void BeginFrame();
  /// The texture for `image`, sized to it; nullptr while it has no pixels. The image counts as
  /// shown this frame either way.
  SDL_Texture* Get(const std::shared_ptr<Texture>& image);
  /// Brings Get's texture up to `image`'s newest pixels, seen through `veil` when one is given;
  /// whether the veil is in them (never for pixels the platform writes itself). Pixels copied
  /// from rgba are copied within `shown` alone (the texels the frame shows, CoverCrop), the
  /// rest of the texture left as it was.
  bool Upload(const std::shared_ptr<Texture>& image, const SDL_Color* veil, const SDL_FRect& shown);
  /// Once the frame is worked out (drawn or, when it looks as the last, not): the images it does
  /// not show are off screen, and their textures let go.
  void MarkUnshown();
  /// Releases the textures of images that no longer exist.
  void EndFrame();

 private:
  struct Entry {
    std::weak_ptr<Texture> image;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0;
    bool fromSource = false;      ///< the texture takes the image's TextureSource
    bool shown = false;           ///< asked for in this frame
    SDL_Color veil{0, 0, 0, 0};   ///< what the copied pixels are seen through
    SDL_Rect copied{0, 0, 0, 0};  ///< the texels brought up to `serial`
  };
  [[nodiscard]] Entry* Find(const std::shared_ptr<Texture>& image);

  /// Makes the entry's texture fit the image, as it comes (from its source or its rgba).
  void Fit(Entry& e, const Texture& image, bool fromSource);
  static void CopyPixels(SDL_Texture* texture, const Texture& image, SDL_Color veil,
                         const SDL_Rect& part);

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;
};

}  // namespace wp::sdl
