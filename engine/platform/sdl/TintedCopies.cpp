#include "engine/platform/sdl/TintedCopies.h"

#include <cstring>
#include <string_view>

#include "engine/platform/sdl/ImageCache.h"

namespace wp::sdl {
namespace {

/// As the pictures they are made from: a screen's copies go ten seconds after it is left.
constexpr std::uint64_t kKeepFrames = 600;
constexpr std::size_t kSpareFloor = std::size_t{2} << 20U;

}  // namespace

TintedCopies::TintedCopies(SDL_Renderer* renderer)
    : renderer_(renderer), copies_({.keepFrames = kKeepFrames, .spareFloor = kSpareFloor}) {}

void TintedCopies::CopyTraits::Release(Copy& copy) {
  if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
  copy.texture = nullptr;
}

SDL_Texture* TintedCopies::Get(SDL_Texture* texture, std::uint64_t serial, SDL_Color tint) {
  if (texture == nullptr || (tint.r == 255 && tint.g == 255 && tint.b == 255)) return nullptr;
  // Named by the texture's address and serial as bytes: looked up for every tinted command of
  // every frame found, so no formatting.
  const auto address = reinterpret_cast<std::uintptr_t>(texture);
  char name[sizeof address + sizeof serial];
  std::memcpy(name, &address, sizeof address);
  std::memcpy(name + sizeof address, &serial, sizeof serial);
  const Tint key{(Uint32{tint.r} << 16U) | (Uint32{tint.g} << 8U) | Uint32{tint.b}};
  return copies_.Get(std::string_view(name, sizeof name), key, [&] { return Make(texture, tint); })
      .texture;
}

TintedCopies::Copy TintedCopies::Make(SDL_Texture* texture, SDL_Color tint) const {
  int width = 0;
  int height = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 r = 255;
  Uint8 g = 255;
  Uint8 b = 255;
  Uint8 a = 255;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  Copy copy;
  copy.texture = SDL_CreateTexture(renderer_, ImageCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
  if (copy.texture == nullptr) return copy;
  copy.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // The same modulation a tinted copy makes, once: the tinted opaque copy it replaces is the
  // same pixels. The output is the target here, so SDL keeps its logical size and scale.
  SDL_Texture* const before = SDL_GetRenderTarget(renderer_);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetRenderTarget(renderer_, copy.texture);
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  return copy;
}

}  // namespace wp::sdl
