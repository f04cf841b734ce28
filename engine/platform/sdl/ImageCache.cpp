#include "engine/platform/sdl/ImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace wp::sdl {
namespace {

constexpr int kSizeStep = 8;
constexpr int kMaxSide = 4096;
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::size_t kKeepAlways = 64;

bool IsSvg(std::string_view path) {
  return path.size() >= 4 && path.substr(path.size() - 4) == ".svg";
}

int Stepped(int pixels) {
  const int clamped = std::clamp(pixels, 1, kMaxSide);
  return (clamped + kSizeStep - 1) / kSizeStep * kSizeStep;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)) {}

ImageCache::~ImageCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.picture.texture != nullptr) SDL_DestroyTexture(entry.picture.texture);
  }
}

SDL_Surface* ImageCache::Load(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (rw == nullptr) return nullptr;
  SDL_Surface* loaded = IsSvg(file.native()) && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height)
                                                          : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (loaded == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

ImageCache::Picture ImageCache::Make(const std::string& path, int width, int height) const {
  SDL_Surface* surface = Load(assets_ / path, width, height);
  if (surface == nullptr) return {};
  Picture picture;
  picture.width = surface->w;
  picture.height = surface->h;
  // Whether the art covers every pixel, and whether it is one colour, decide how it is drawn.
  const auto* first = static_cast<const Uint8*>(surface->pixels);
  bool opaque = true;
  bool solid = true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      const Uint8* p = row + 4 * x;
      opaque = opaque && p[3] == 255;
      solid = solid && p[0] == first[0] && p[1] == first[1] && p[2] == first[2] && p[3] == first[3];
    }
  }
  picture.opaque = opaque;
  picture.solid = solid && surface->w > 0;
  if (picture.solid) picture.solidColor = SDL_Color{first[0], first[1], first[2], first[3]};
  picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (picture.texture != nullptr) {
    SDL_SetTextureBlendMode(picture.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  return picture;
}

const ImageCache::Picture* ImageCache::Get(const std::string& path, int width, int height) {
  const bool svg = IsSvg(path);
  const Key key{std::hash<std::string_view>{}(path), svg ? Stepped(width) : 0,
                svg ? Stepped(height) : 0};
  auto found = entries_.find(key);
  if (found == entries_.end() || found->second.path != path) {
    if (found != entries_.end()) {  // a hash clash: the newer picture takes the slot
      if (found->second.picture.texture != nullptr)
        SDL_DestroyTexture(found->second.picture.texture);
      entries_.erase(found);
    }
    found = entries_.emplace(key, Entry{path, Make(path, key.width, key.height), 0}).first;
  }
  found->second.lastUsed = frame_;
  return found->second.picture.texture != nullptr ? &found->second.picture : nullptr;
}

void ImageCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kKeepAlways) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.picture.texture != nullptr) SDL_DestroyTexture(it->second.picture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wp::sdl
