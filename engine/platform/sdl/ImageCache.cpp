#include "engine/platform/sdl/ImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/FileBytes.h"
#include "engine/platform/sdl/PictureBudget.h"
#include "engine/platform/sdl/PictureCuts.h"
#include "engine/platform/sdl/PngChunks.h"
#include "engine/platform/sdl/RendererKind.h"
#include "engine/platform/sdl/StderrCapture.h"
#include "engine/platform/sdl/SvgRoot.h"

namespace wp::sdl {
namespace {

constexpr int kMaxSide = PictureBudget::kMaxSide;
/// Longer than the gaps between a pet's blinks, so that a screen's occasional pictures stay
/// while it shows; ten seconds after a screen is left, its pictures are gone.
constexpr std::uint64_t kKeepFrames = 600;
/// Pixels kept beyond the current frame's when it draws less (a glide in depth rasterises a
/// size a frame, and each goes the frame after).
constexpr std::size_t kSpareFloor = std::size_t{4} << 20U;

bool IsSvg(std::string_view path) {
  return path.size() >= 4 && path.substr(path.size() - 4) == ".svg";
}
}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer),
      assets_(std::move(assets)),
      pictures_({.keepFrames = kKeepFrames, .spareFloor = kSpareFloor}) {
  cut_ = DrawsOnCpu(renderer_);
}

void ImageCache::PictureTraits::Release(Picture& picture) {
  if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
  if (picture.opaqueTexture != nullptr) SDL_DestroyTexture(picture.opaqueTexture);
  picture.texture = nullptr;
  picture.opaqueTexture = nullptr;
}

std::size_t ImageCache::PictureTraits::Cost(const Picture& picture) {
  const int textures =
      (picture.texture != nullptr ? 1 : 0) + (picture.opaqueTexture != nullptr ? 1 : 0);
  return static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4 *
         static_cast<std::size_t>(textures);
}

SDL_Surface* ImageCache::Load(const std::filesystem::path& file, int width, int height,
                              LoadFault* fault) {
  const auto fail = [fault](bool tooCostly, std::string reason) -> SDL_Surface* {
    SDL_SetError("%s", reason.c_str());
    if (fault != nullptr) *fault = LoadFault{tooCostly, std::move(reason)};
    return nullptr;
  };
  const bool svg = IsSvg(file.native());
  // A file far beyond the budget is not even read.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  const std::size_t most = svg ? PictureBudget::kMaxSvgBytes : PictureBudget::kMaxPngBytes;
  if (!error && size > most) {
    return fail(true, std::to_string(size) + " bytes, more than " + std::to_string(most));
  }
  const FileBytes read = FileBytes::Read(file);
  if (read.status != FileBytes::Status::kRead) return fail(false, read.failure);
  if (read.bytes.empty()) return fail(false, "the file is empty");
  if (const auto over =
          svg ? PictureBudget::SvgExceeded(read.bytes) : PictureBudget::PngExceeded(read.bytes)) {
    return fail(true, *over);
  }
  if (!svg) {
    if (const auto broken = PngChunks::Fault(read.bytes)) return fail(false, *broken);
  }
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  const SvgRoot::Sized drawing =
      svg ? SvgRoot::Stretch(read.bytes, width, height) : SvgRoot::Sized{};
  if (!drawing.fault.empty())
    return fail(false, "not a drawing that can be sized: " + drawing.fault);
  const std::string_view bytes =
      svg ? std::string_view(drawing.drawing) : std::string_view(read.bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return fail(false, SDL_GetError());
  // Only the two kinds the game draws: whatever else a file may hold is not parsed at all. The
  // size asked for bounds the pixels made even should the rasteriser read the root otherwise.
  std::optional<StderrCapture> libraryLines;
  if (!svg) libraryLines.emplace();
  SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  std::string said = libraryLines ? libraryLines->Release() : std::string();
  if (loaded == nullptr) {
    // The decoder's own words say more than SDL_image's "Error reading the PNG file".
    static constexpr std::string_view kPng = "libpng error: ";
    if (const auto at = said.find(kPng); at != std::string::npos) {
      const std::string why = said.substr(at + kPng.size(), said.find('\n', at) - at - kPng.size());
      return fail(false, why);
    }
    const std::string why = IMG_GetError();
    return fail(false, why.empty() ? std::string(svg ? "not an SVG drawing" : "not a PNG") : why);
  }
  // Its warnings, about a picture that did load, go where they were going, named by the file.
  for (std::size_t at = 0; at < said.size();) {
    const std::size_t end = std::min(said.find('\n', at), said.size());
    const std::string line = file.string() + ": " + said.substr(at, end - at) + "\n";
    std::fputs(line.c_str(), stderr);
    at = end + 1;
  }
  if (loaded->w <= 0 || loaded->h <= 0) {
    SDL_FreeSurface(loaded);
    return fail(false, "the picture has no pixels");
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kPixelFormat, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) return fail(false, SDL_GetError());
  return converted;
}

ImageCache::Picture ImageCache::Make(const std::string& path, int width, int height) const {
  SDL_Surface* surface = Load(assets_ / path, width, height);
  if (surface == nullptr) return {};
  Picture picture;
  picture.width = surface->w;
  picture.height = surface->h;
  // Whether the art covers every pixel, and whether it is one colour, decide how it is drawn.
  const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
  bool opaque = true;
  bool solid = true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      opaque = opaque && (row[x] >> 24U) == 255;
      solid = solid && row[x] == first;
    }
  }
  picture.opaque = opaque;
  picture.solid = solid && surface->w > 0;
  if (picture.solid) {
    SDL_GetRGBA(first, surface->format, &picture.solidColor.r, &picture.solidColor.g,
                &picture.solidColor.b, &picture.solidColor.a);
  }
  // A GPU draws a whole picture as one quad for what a piece costs; on the CPU the pieces skip
  // what is transparent and blend only the edges.
  if (!picture.solid && cut_) picture.pieces = PictureCuts::Of(*surface);
  if (!picture.solid && !cut_) {
    picture.pieces.push_back(Piece{SDL_Rect{0, 0, surface->w, surface->h}, opaque});
  }
  picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const bool mixed = !opaque && std::any_of(picture.pieces.begin(), picture.pieces.end(),
                                            [](const Piece& p) { return p.opaque; });
  if (mixed) picture.opaqueTexture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (picture.texture != nullptr) {
    SDL_SetTextureBlendMode(picture.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  if (picture.opaqueTexture != nullptr) {
    SDL_SetTextureBlendMode(picture.opaqueTexture, SDL_BLENDMODE_NONE);
  }
  return picture;
}

ImageCache::Picture ImageCache::MakeLayer(int width, int height) const {
  Picture picture;
  picture.texture =
      SDL_CreateTexture(renderer_, kLayerFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (picture.texture == nullptr) return {};
  picture.width = width;
  picture.height = height;
  picture.opaque = true;
  picture.solid = true;
  picture.solidColor = SDL_Color{0, 0, 0, 0};  // not yet painted
  return picture;
}

const ImageCache::Picture* ImageCache::Layer(const void* owner, SDL_Color colour, int width,
                                             int height) {
  // Each owner's layer is its own, repainted only when its colour changes (a fading tint, for
  // a while).
  char name[32];
  // The address serves only as a name and is never followed. A new owner at an old address takes
  // over that layer, and the colour check below repaints it if needed.
  SDL_snprintf(name, sizeof name, "#layer%p", owner);
  Picture* layer = Find(name, width, height, true);
  if (layer == nullptr) return nullptr;
  const SDL_Color& had = layer->solidColor;
  // Alpha 0 marks a layer never painted; painting sets it to 255. The requested alpha is not
  // looked at, so a change in it alone repaints nothing.
  if (had.a == 0 || had.r != colour.r || had.g != colour.g || had.b != colour.b) {
    void* pixels = nullptr;
    int pitch = 0;
    // The recorded colour is left alone on failure, so the next call tries to paint again.
    if (SDL_LockTexture(layer->texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    // Full alpha, then red, green and blue: 255, 128, 0 becomes 0xFFFF8000.
    const Uint32 value =
        0xFF000000U | (Uint32{colour.r} << 16U) | (Uint32{colour.g} << 8U) | Uint32{colour.b};
    for (int y = 0; y < layer->height; ++y) {
      Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
      std::fill(row, row + layer->width, value);
    }
    SDL_UnlockTexture(layer->texture);
    layer->solidColor = SDL_Color{colour.r, colour.g, colour.b, 255};
  }
  return layer;
}

const ImageCache::Picture* ImageCache::Get(const std::string& path, int width, int height) {
  return Find(path, width, height, false);
}

ImageCache::Picture* ImageCache::Find(const std::string_view path, int width, int height,
                                      bool layer) {
  const bool sized = layer || IsSvg(path);
  const Size size{sized ? std::clamp(width, 1, kMaxSide) : 0,
                  sized ? std::clamp(height, 1, kMaxSide) : 0};
  if (makingLeft_ && !pictures_.Has(path, size)) {
    if (*makingLeft_ <= 0) {
      heldBack_ = true;
      return nullptr;
    }
    --*makingLeft_;
  }
  Picture& picture = pictures_.Get(path, size, [&] {
    Picture made = layer ? MakeLayer(size.width, size.height)
                         : Make(std::string(path), size.width, size.height);
    made.serial = ++serial_;
    return made;
  });
  return picture.texture != nullptr ? &picture : nullptr;
}

void ImageCache::EndFrame() {
  pictures_.EndFrame();
}

}  // namespace wp::sdl
