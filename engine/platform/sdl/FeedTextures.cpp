/*
 * Keeps one streaming SDL texture for each changing image and refreshes it on demand. Get finds or
 * adds the entry for an image, rebuilds its texture when the size changed, and copies the pixels
 * when the serial moved on. Entries hold the images weakly, so the cache keeps none alive;
 * EndFrame then drops those whose image is gone. The renderer must outlive this object, which
 * destroys its textures itself.
 */
#include "engine/platform/sdl/FeedTextures.h"

#include <algorithm>

#include "engine/platform/sdl/ImageCache.h"

namespace wp::sdl {

FeedTextures::~FeedTextures() {
  for (const Entry& e : entries_) {
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  }
}

SDL_Texture* FeedTextures::Get(const std::shared_ptr<Texture>& image) {
  // Refuses an image whose buffer is shorter than its size claims, since the copy below reads
  // width × height × 4 bytes.
  if (image->width <= 0 || image->height <= 0 ||
      image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4) {
    return nullptr;
  }
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.image.lock() == image; });
  if (found == entries_.end()) {
    entries_.push_back(Entry{image, nullptr, 0, 0, 0});
    found = entries_.end() - 1;
  }
  Entry& e = *found;
  // A texture that could not be created stays null, so the next call tries again.
  if (e.texture == nullptr || e.width != image->width || e.height != image->height) {
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
    e.texture = SDL_CreateTexture(renderer_, ImageCache::kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                  image->width, image->height);
    e.width = image->width;
    e.height = image->height;
    // One less than the current serial differs from it even at 0, where the subtraction wraps
    // round.
    e.serial = image->serial - 1;  // forces the first upload
    if (e.texture != nullptr) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
  }
  if (e.texture != nullptr && e.serial != image->serial) {
    // Converted on the way in, so drawing it is a plain copy into the frame's own layout
    // (by hand: SDL's converter takes heap memory each time).
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture, nullptr, &pixels, &pitch) == 0) {
      const Uint8* from = image->rgba.data();
      for (int y = 0; y < image->height; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond width × 4.
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                             static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < image->width; ++x, from += 4) {
          // Packs RGBA bytes with alpha on top: 255, 128, 0, 255 becomes 0xFFFF8000.
          to[x] = (Uint32{from[3]} << 24U) | (Uint32{from[0]} << 16U) | (Uint32{from[1]} << 8U) |
                  Uint32{from[2]};
        }
      }
      SDL_UnlockTexture(e.texture);
    }
    e.serial = image->serial;
  }
  return e.texture;
}

void FeedTextures::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->image.expired()) {
      if (it->texture != nullptr) SDL_DestroyTexture(it->texture);
      // erase returns the entry after the removed one, so the loop must not advance as well.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wp::sdl
