#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wp::sdl {

/// Texts as white textures (tinted when drawn), each made once per string, pixel size, wrap
/// width and alignment, and released when unused for a while.
class TextCache {
 public:
  enum class Align { kLeft, kCenter, kRight };
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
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
  [[nodiscard]] std::uint64_t made() const { return made_; }

 private:
  struct Key {
    std::size_t textHash;
    int pixels;
    int wrapWidth;
    Align align;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return k.textHash ^ (static_cast<std::size_t>(k.pixels) * 0x9E3779B1U) ^
             (static_cast<std::size_t>(k.wrapWidth) << 24U) ^ static_cast<std::size_t>(k.align);
    }
  };
  struct Entry {
    std::string text;
    Text made;
    std::uint64_t lastUsed = 0;
  };

  TTF_Font* Font(int pixels);
  Text Make(const std::string& text, int pixels, int wrapWidth, Align align);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::unordered_map<int, TTF_Font*> fonts_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t made_ = 0;
};

}  // namespace wp::sdl
