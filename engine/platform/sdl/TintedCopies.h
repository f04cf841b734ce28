#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/platform/sdl/KeyedCache.h"

namespace wp::sdl {

/// Textures with a tint's red, green and blue already in their pixels, for SDL's software
/// renderer: there a copy that modulates colour has no fast path and costs three to five times
/// a plain one, so a picture or text drawn in one colour is copied from its tinted copy
/// without modulation. Each copy is made once (while the output is the target, before a frame
/// is painted) and released as pictures are (KeyedCache).
class TintedCopies {
 public:
  explicit TintedCopies(SDL_Renderer* renderer);
  TintedCopies(const TintedCopies&) = delete;
  TintedCopies& operator=(const TintedCopies&) = delete;
  ~TintedCopies() = default;

  /// `texture` (`serial` tells it from one made before at the same address) times `tint`'s
  /// red, green and blue, its alpha as it is; nullptr for a white tint, or when none can be made.
  SDL_Texture* Get(SDL_Texture* texture, std::uint64_t serial, SDL_Color tint);
  /// Call once a frame, after drawing.
  void EndFrame() { copies_.EndFrame(); }

 private:
  struct Tint {
    Uint32 rgb;
    bool operator==(const Tint&) const = default;
    [[nodiscard]] std::size_t Hash() const { return rgb; }
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
  };
  struct CopyTraits {
    static void Release(Copy& copy);
    static std::size_t Cost(const Copy& copy) { return copy.bytes; }
  };

  [[nodiscard]] Copy Make(SDL_Texture* texture, SDL_Color tint) const;

  SDL_Renderer* renderer_;
  KeyedCache<Tint, Copy, CopyTraits> copies_;
};

}  // namespace wp::sdl
