/*
 * Keeps one entry per changing image, found by the image's identity and held weakly so that an
 * entry never keeps its image alive. Within a frame, BeginFrame clears the shown marks, Get sets
 * them and sizes the texture, and MarkUnshown drops the textures of entries left unmarked. Upload
 * relies on an earlier Get, and fills the texture only when the serial, veil and copied area
 * recorded in the entry don't already cover what is asked. EndFrame removes the entries whose
 * image is gone.
 */
#include "engine/platform/sdl/FeedTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/sdl/ImageCache.h"

namespace wp::sdl {

// The renderer must still exist here, because SDL frees a renderer's textures along with it.
FeedTextures::~FeedTextures() {
  for (const Entry& e : entries_) {
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  }
}

FeedTextures::Entry* FeedTextures::Find(const std::shared_ptr<Texture>& image) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.image.lock() == image; });
  // The pointer goes into entries_, so it holds only until an entry is added or erased.
  return found == entries_.end() ? nullptr : &*found;
}

SDL_Texture* FeedTextures::Get(const std::shared_ptr<Texture>& image) {
  Entry* found = Find(image);
  if (found == nullptr) {
    entries_.push_back(Entry{image});
    found = &entries_.back();
  }
  Entry& e = *found;
  // Marked before the pixel check, so that MarkUnshown doesn't turn onScreen off for an image
  // still waiting for its first pixels.
  e.shown = true;
  image->onScreen = true;
  const bool fromSource = image->source != nullptr;
  // CopyPixels reads rgba without bounds checks and relies on this test: 640 × 480 needs 1,228,800
  // bytes.
  if (image->width <= 0 || image->height <= 0 ||
      (!fromSource &&
       image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4)) {
    return nullptr;
  }
  Fit(e, *image, fromSource);
  return e.texture;
}

bool FeedTextures::Upload(const std::shared_ptr<Texture>& image, const SDL_Color* veil,
                          const SDL_FRect& shown) {
  Entry* e = Find(image);
  if (e == nullptr || e->texture == nullptr) return false;
  // An alpha of 0 stands for no veil, which is also what a source's pixels get, so the result is
  // then false.
  const SDL_Color wanted = veil != nullptr && !e->fromSource ? *veil : SDL_Color{0, 0, 0, 0};
  const auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  // A texel more each way for the renderer's filtering at the edges of what it shows.
  const int left = std::max(0, static_cast<int>(std::floor(shown.x)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(shown.y)) - 1);
  // With shown.x = 10.4 and shown.w = 20, left is 9 and the right end is 32, so 23 columns are
  // copied.
  const SDL_Rect part{
      left, top, std::min(e->width, static_cast<int>(std::ceil(shown.x + shown.w)) + 1) - left,
      std::min(e->height, static_cast<int>(std::ceil(shown.y + shown.h)) + 1) - top};
  SDL_Rect within{};
  // If joining the wanted part to the copied one leaves the latter unchanged, it already lies
  // inside. A fresh texture's empty rectangle covers no real part.
  SDL_UnionRect(&part, &e->copied, &within);
  const bool covered = SDL_RectEquals(&within, &e->copied) == SDL_TRUE;
  if (e->serial != image->serial || !same(e->veil, wanted) || !covered) {
    if (!e->fromSource) {
      if (part.w > 0 && part.h > 0) CopyPixels(e->texture, *image, wanted, part);
      e->copied = part;
    } else if (SDL_GL_BindTexture(e->texture, nullptr, nullptr) == 0) {
      image->source->WriteIntoBoundTexture();
      SDL_GL_UnbindTexture(e->texture);
    }
    e->serial = image->serial;
    e->veil = wanted;
  }
  return wanted.a != 0;
}

void FeedTextures::Fit(Entry& e, const Texture& image, bool fromSource) {
  // A texture that could not be created stays null, so the next Get tries again.
  if (e.texture != nullptr && e.width == image.width && e.height == image.height &&
      e.fromSource == fromSource) {
    return;
  }
  if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  // A source writes RGBA bytes, which this format is in memory; pixels copied from rgba are
  // converted into the frame's own layout, so that drawing them is a plain copy.
  e.texture = fromSource
                  ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                      image.width, image.height)
                  : SDL_CreateTexture(renderer_, ImageCache::kPixelFormat,
                                      SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
  e.width = image.width;
  e.height = image.height;
  e.fromSource = fromSource;
  // The subtraction wraps for a serial of 0, which still differs from the image's.
  e.serial = image.serial - 1;  // forces the first upload
  e.copied = SDL_Rect{0, 0, 0, 0};
  if (e.texture != nullptr) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
}

void FeedTextures::CopyPixels(SDL_Texture* texture, const Texture& image, SDL_Color veil,
                              const SDL_Rect& part) {
  // By hand: SDL's converter takes heap memory each time. Each channel goes through a table
  // of what it shows through the veil (itself when there is none).
  std::array<std::array<Uint8, 256>, 3> through{};
  const std::array<Uint8, 3> colour{veil.r, veil.g, veil.b};
  for (std::size_t c = 0; c < 3; ++c) {
    for (int v = 0; v < 256; ++v) {
      // Adding 127 rounds to the nearest value: 200 under black at alpha 128 gives 25527 / 255 =
      // 100. At alpha 0 each value maps to itself.
      through[c][static_cast<std::size_t>(v)] =
          static_cast<Uint8>((v * (255 - veil.a) + colour[c] * veil.a + 127) / 255);
    }
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return;
  for (int y = 0; y < part.h; ++y) {
    // The source is offset by the part's corner, but the locked pixels already begin there. Rows
    // are pitch bytes apart, which may be more than the part's width.
    const Uint8* from =
        image.rgba.data() + (static_cast<std::ptrdiff_t>(part.y + y) * image.width + part.x) * 4;
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                         static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < part.w; ++x, from += 4) {
      // Without a veil, the bytes 10 20 30 FF (hex) become 0xFF102030. Alpha is copied as it is.
      to[x] = (Uint32{from[3]} << 24U) | (Uint32{through[0][from[0]]} << 16U) |
              (Uint32{through[1][from[1]]} << 8U) | Uint32{through[2][from[2]]};
    }
  }
  SDL_UnlockTexture(texture);
}

void FeedTextures::BeginFrame() {
  for (Entry& e : entries_) e.shown = false;
}

// Only the texture goes: the entry stays, and Fit makes a new texture on the next Get.
void FeedTextures::MarkUnshown() {
  for (Entry& e : entries_) {
    if (e.shown) continue;
    if (const std::shared_ptr<Texture> image = e.image.lock()) image->onScreen = false;
    // Off the screen its texture is let go, and made again when the image is shown again.
    if (e.texture != nullptr) {
      SDL_DestroyTexture(e.texture);
      e.texture = nullptr;
    }
  }
}

void FeedTextures::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->image.expired()) {
      if (it->texture != nullptr) SDL_DestroyTexture(it->texture);
      // Erasing moves the later entries down, so the loop goes on from the iterator that erase
      // returns.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wp::sdl
