#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/KeyedCache.h"
#include "engine/platform/sdl/PictureCuts.h"

namespace wp::sdl {

/// Texts as white textures (tinted when drawn), each made once per string, pixel size, wrap
/// width and alignment, and released when unused for a while (KeyedCache).
class TextCache {
 public:
  enum class Align { kLeft, kCenter, kRight };
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    /// Tells this text from any made before at the same address.
    std::uint64_t serial = 0;
    /// What a copy draws, every piece blended: on the CPU the lines' inked spans, the space
    /// between them left out; on a GPU the whole, one quad.
    std::vector<PictureCuts::Piece> pieces;
  };

  TextCache(SDL_Renderer* renderer, std::string fontFile);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  /// `text` at `pixels` high, broken into lines at `wrapWidth` pixels (0: only at line breaks),
  /// the lines aligned by `align`; nullptr for an empty text or when the font cannot be read.
  const Text* Get(const std::string& text, int pixels, int wrapWidth, Align align);
  /// Call once a frame, after drawing.
  void EndFrame();
  /// How many texts have been made so far: steady frames add none.
  [[nodiscard]] std::uint64_t made() const { return texts_.made(); }

 private:
  /// How a text is drawn.
  struct Size {
    int pixels;
    int wrapWidth;
    Align align;
    bool operator==(const Size&) const = default;
    [[nodiscard]] std::size_t Hash() const {
      return static_cast<std::size_t>(pixels) ^ (static_cast<std::size_t>(wrapWidth) << 24U) ^
             (static_cast<std::size_t>(align) << 12U);
    }
  };
  struct TextTraits {
    static void Release(Text& text);
    static std::size_t Cost(const Text& text) {
      return static_cast<std::size_t>(text.width) * static_cast<std::size_t>(text.height) * 4;
    }
  };

  TTF_Font* Font(int pixels);
  Text Make(const std::string& text, int pixels, int wrapWidth, Align align);

  SDL_Renderer* renderer_;
  bool cut_;  ///< texts are cut into pieces (DrawsOnCpu)
  std::string fontFile_;
  std::unordered_map<int, TTF_Font*> fonts_;
  KeyedCache<Size, Text, TextTraits> texts_;
  std::uint64_t serial_ = 0;
};

}  // namespace wp::sdl
