/*
 * Renders strings to white textures through SDL_ttf and hands them out from a keyed cache. Get
 * looks a text up and calls Make on a miss; Make takes its font from a second map, holding one
 * font per pixel size until destruction. EndFrame passes the frame's end on to the text cache.
 */
#include "engine/platform/sdl/TextCache.h"

#include <algorithm>
#include <utility>

#include "engine/platform/sdl/RendererKind.h"

namespace wp::sdl {
namespace {

/// Ten seconds: a count that moves leaves each of its old values behind.
constexpr std::uint64_t kKeepFrames = 600;
constexpr std::size_t kSpareFloor = std::size_t{1} << 20U;
constexpr int kMaxPixels = 400;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer),
      cut_(DrawsOnCpu(renderer)),
      fontFile_(std::move(fontFile)),
      texts_({.keepFrames = kKeepFrames, .spareFloor = kSpareFloor}) {
  if (TTF_WasInit() == 0) TTF_Init();
}

void TextCache::TextTraits::Release(Text& text) {
  if (text.texture != nullptr) SDL_DestroyTexture(text.texture);
  text.texture = nullptr;
}

TextCache::~TextCache() {
  for (auto& [pixels, font] : fonts_) {
    // Sizes whose font failed to open are stored as null and have nothing to close.
    if (font != nullptr) TTF_CloseFont(font);
  }
}

TTF_Font* TextCache::Font(int pixels) {
  const auto found = fonts_.find(pixels);
  if (found != fonts_.end()) return found->second;
  // A font that cannot be opened stays null, so it is not tried again every frame.
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixels);
  fonts_.emplace(pixels, font);
  return font;
}

TextCache::Text TextCache::Make(const std::string& text, int pixels, int wrapWidth, Align align) {
  TTF_Font* font = Font(pixels);
  if (font == nullptr) return {};
  // Alignment is state of the font, which all texts of this pixel size share, so it is set before
  // each rendering.
  TTF_SetFontWrappedAlign(font, align == Align::kLeft     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::kCenter ? TTF_WRAPPED_ALIGN_CENTER
                                                          : TTF_WRAPPED_ALIGN_RIGHT);
  // White lets a colour modulation at draw time give the exact tint. A negative wrap width becomes
  // 0, since the unsigned cast would turn it into a huge one.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                     static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (surface == nullptr) return {};
  Text made;
  made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  made.width = surface->w;
  made.height = surface->h;
  // Cutting is limited to this one pixel layout; any other surface is drawn whole, as a single
  // piece.
  if (cut_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    made.pieces = PictureCuts::Of(*surface);
  } else {
    made.pieces.push_back(PictureCuts::Piece{SDL_Rect{0, 0, surface->w, surface->h}, false});
  }
  // The surface can go only now, as both the texture and the pieces are read from it.
  SDL_FreeSurface(surface);
  if (made.texture != nullptr) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  return made;
}

const TextCache::Text* TextCache::Get(const std::string& text, int pixels, int wrapWidth,
                                      Align align) {
  if (text.empty() || pixels <= 0) return nullptr;
  // The clamped size is part of the key, so requests for 500 and 400 pixels share one text, made
  // at 400.
  const Size size{std::min(pixels, kMaxPixels), wrapWidth, align};
  const Text& made = texts_.Get(text, size, [&] {
    Text fresh = Make(text, size.pixels, wrapWidth, align);
    // Counting starts at 1, so 0 marks a Text that never passed through here.
    fresh.serial = ++serial_;
    return fresh;
  });
  // A failed rendering leaves the texture null, which callers see as nullptr.
  return made.texture != nullptr ? &made : nullptr;
}

void TextCache::EndFrame() {
  texts_.EndFrame();
}

}  // namespace wp::sdl
