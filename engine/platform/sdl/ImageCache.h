#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/sdl/KeyedCache.h"
#include "engine/platform/sdl/PictureCuts.h"

namespace wp::sdl {

/// Pictures under the assets folder as textures. An SVG is rasterised at exactly the size it is
/// drawn, stretched to it, so it is copied pixel for pixel (a scaled blend costs several times a
/// plain copy on the software renderer); other formats load once at their own size. What is
/// kept is sized to what the screen draws (KeyedCache): a screen's pictures go a while after
/// it is left.
class ImageCache {
 public:
  /// A part of a picture: copied without blending when every pixel in it is opaque.
  using Piece = PictureCuts::Piece;
  struct Picture {
    SDL_Texture* texture = nullptr;
    /// The same pixels, set to copy without blending, for the opaque pieces of a picture
    /// that has both kinds: changing a texture's blend mode between copies costs SDL's
    /// software renderer a heap allocation each time.
    SDL_Texture* opaqueTexture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  ///< every pixel fully covered: drawn without blending
    bool solid = false;   ///< one colour throughout: drawn as a filled shape
    SDL_Color solidColor{255, 255, 255, 255};
    /// What a pixel-for-pixel copy draws: the covered pixels only, opaque runs apart from
    /// the edges that need blending; fully transparent parts are left out.
    std::vector<Piece> pieces;
    /// Tells this picture from any made before at the same address.
    std::uint64_t serial = 0;
  };

  /// The pixel layout of every picture and frame: the one the software renderer blends fastest.
  static constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
  static constexpr Uint32 kLayerFormat = SDL_PIXELFORMAT_RGB888;

  ImageCache(SDL_Renderer* renderer, std::filesystem::path assets);
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;
  ~ImageCache() = default;

  /// The picture at `path` (under the assets folder) for drawing at `width` × `height` output
  /// pixels; nullptr when it cannot be read.
  const Picture* Get(const std::string& path, int width, int height);
  /// A plain layer of `colour`'s red, green and blue, without an alpha channel, so that it
  /// blends with a constant alpha (its `solidColor` is the colour it holds); nullptr when it
  /// cannot be made.
  /// `owner` tells the layers of different fills apart (the object whose fill it is).
  const Picture* Layer(const void* owner, SDL_Color colour, int width, int height);
  /// Call once a frame, after drawing: releases what has not been drawn for a while.
  void EndFrame();
  /// For a frame made ahead of its drawing in parts (FrameDrawer::MakeAhead): from now on, at
  /// most `count` pictures are made; Get gives nullptr for those held back beyond them.
  void LimitMaking(int count) {
    makingLeft_ = count;
    heldBack_ = false;
  }
  void Unlimit() { makingLeft_.reset(); }
  /// Whether a picture was held back since LimitMaking.
  [[nodiscard]] bool heldBack() const { return heldBack_; }
  /// How many pictures have been rasterised or loaded so far: steady frames add none.
  [[nodiscard]] std::uint64_t made() const { return pictures_.made(); }
  /// The bytes of the pictures kept now.
  [[nodiscard]] std::size_t keptBytes() const { return pictures_.cost(); }

  /// Why a picture file gives no pixels.
  struct LoadFault {
    /// Beyond PictureBudget: no error of the file's, it is drawn empty and warned of.
    bool tooCostly = false;
    std::string reason;
  };
  /// Reads a picture file, an SVG drawing or a PNG, into kPixelFormat pixels: an SVG stretched to
  /// `width` × `height` (each at least 1), a PNG at its own size. nullptr, with SDL's error and
  /// `fault` (when given) set, when the file is missing, empty, unreadable, not a picture or
  /// beyond PictureBudget.
  static SDL_Surface* Load(const std::filesystem::path& file, int width, int height,
                           LoadFault* fault = nullptr);

 private:
  /// The size a picture is made at: 0 × 0 for one that loads at its own.
  struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
    [[nodiscard]] std::size_t Hash() const {
      return static_cast<std::size_t>(width) ^ (static_cast<std::size_t>(height) << 20U);
    }
  };
  struct PictureTraits {
    static void Release(Picture& picture);
    /// The bytes of its pixels, four a pixel for each of its textures.
    static std::size_t Cost(const Picture& picture);
  };

  Picture Make(const std::string& path, int width, int height) const;
  Picture MakeLayer(int width, int height) const;
  /// The picture of `path`, or with `layer` the plain layer named `path`.
  Picture* Find(std::string_view path, int width, int height, bool layer);

  SDL_Renderer* renderer_;
  /// Pictures are cut into pieces (the software renderer); a GPU's draw each as one quad.
  bool cut_ = false;
  std::filesystem::path assets_;
  KeyedCache<Size, Picture, PictureTraits> pictures_;
  std::uint64_t serial_ = 0;
  std::optional<int> makingLeft_;
  bool heldBack_ = false;
};

}  // namespace wp::sdl
