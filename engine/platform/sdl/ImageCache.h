#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wp::sdl {

/// Pictures under the assets folder as textures. An SVG is rasterised at the size it is drawn
/// (rounded up to a step, so a slow glide does not rasterise every frame); other formats load
/// once at their own size. Textures unused for a while are released.
class ImageCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  ///< every pixel fully covered: drawn without blending
    bool solid = false;   ///< one colour throughout: drawn as a filled shape
    SDL_Color solidColor{255, 255, 255, 255};
  };

  ImageCache(SDL_Renderer* renderer, std::filesystem::path assets);
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;
  ~ImageCache();

  /// The picture at `path` (under the assets folder) for drawing at `width` × `height` output
  /// pixels; nullptr when it cannot be read.
  const Picture* Get(const std::string& path, int width, int height);
  /// Call once a frame, after drawing: releases what has not been drawn for a while.
  void EndFrame();

  /// Reads a picture file into RGBA pixels, an SVG at the given size (0: its own); nullptr
  /// with SDL's error set when the file is missing or unreadable.
  static SDL_Surface* Load(const std::filesystem::path& file, int width, int height);

 private:
  struct Key {
    std::size_t pathHash;
    int width;
    int height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return k.pathHash ^ (static_cast<std::size_t>(k.width) * 0x9E3779B1U) ^
             (static_cast<std::size_t>(k.height) << 20U);
    }
  };
  struct Entry {
    std::string path;
    Picture picture;
    std::uint64_t lastUsed = 0;
  };

  Picture Make(const std::string& path, int width, int height) const;

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace wp::sdl
