#include "engine/platform/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlColor.h"

namespace wp::sdl {
namespace {

SDL_FRect ToFRect(const ScreenRect& r) {
  const Vec2 lo = r.min();
  return SDL_FRect{lo.x, lo.y, r.size.x, r.size.y};
}

/// A bar's track behind its fill, and the fill's inset within it.
constexpr Color kBarTrack{0.1F, 0.1F, 0.14F, 0.55F};
constexpr float kBarInset = 4;

}  // namespace

void UiPass::Draw(Scene& scene, float outputScale) {
  UiLayout::ForEachLive(scene, [&](const UiNode& node) {
    if (node.opacity <= 0) return;
    const GameObject& o = *node.object;
    if (const Image* image = o.GetComponent<Image>().TryGetT()) {
      DrawImage(node, *image, o.GetComponent<Button>().TryGetT(), outputScale);
    }
    if (const Bar* bar = o.GetComponent<Bar>().TryGetT()) DrawBar(node, *bar);
    if (const TextLabel* label = o.GetComponent<TextLabel>().TryGetT()) {
      DrawLabel(node, *label, outputScale);
    }
  });
}

void UiPass::Fill(const SDL_FRect& rect, SDL_Color colour) {
  if (colour.a == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, colour.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void UiPass::DrawImage(const UiNode& node, const Image& image, const Button* button,
                       float outputScale) {
  Color colour = image.color;
  colour.a *= node.opacity;
  if (button != nullptr && button->held) {
    colour = Color(Vec3(colour) * kHeldShade, colour.a);
  }
  if (button != nullptr && !button->interactable) colour.a *= kDisabledAlpha;
  const SDL_Color tint = ToSdl(colour);
  if (tint.a == 0) return;
  const SDL_FRect rect = ToFRect(node.rect);
  if (!image.sprite) {
    Fill(rect, tint);
    return;
  }
  const ImageCache::Picture* picture =
      images_->Get(image.sprite->path, static_cast<int>(std::ceil(rect.w * outputScale)),
                   static_cast<int>(std::ceil(rect.h * outputScale)));
  if (picture == nullptr) return;
  if (picture->solid) {
    Fill(rect, Times(picture->solidColor, tint));
    return;
  }
  SDL_SetTextureBlendMode(picture->texture, picture->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE
                                                                             : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(picture->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(picture->texture, tint.a);
  SDL_RenderCopyF(renderer_, picture->texture, nullptr, &rect);
}

void UiPass::DrawBar(const UiNode& node, const Bar& bar) {
  const SDL_FRect track = ToFRect(node.rect);
  Color back = kBarTrack;
  back.a *= node.opacity;
  Fill(track, ToSdl(back));
  const float inset = std::min({kBarInset, track.w * 0.25F, track.h * 0.25F});
  const float full = track.w - 2 * inset;
  const float filled = full * std::clamp(bar.value, 0.0F, 1.0F);
  if (filled <= 0) return;
  Color fill = bar.fillColor;
  fill.a *= node.opacity;
  Fill(SDL_FRect{track.x + inset, track.y + inset, filled, track.h - 2 * inset}, ToSdl(fill));
}

void UiPass::DrawLabel(const UiNode& node, const TextLabel& label, float outputScale) {
  Color colour = label.color;
  colour.a *= node.opacity;
  const SDL_Color tint = ToSdl(colour);
  if (tint.a == 0 || label.text.empty()) return;
  const TextCache::Align align = label.alignment == "left"    ? TextCache::Align::kLeft
                                 : label.alignment == "right" ? TextCache::Align::kRight
                                                              : TextCache::Align::kCenter;
  const int pixels = static_cast<int>(
      std::lround(static_cast<float>(label.fontSize) * node.rect.scale.y * outputScale));
  const int wrap = label.wrap ? std::max(1, static_cast<int>(node.rect.size.x * outputScale)) : 0;
  const TextCache::Text* text = texts_->Get(label.text, pixels, wrap, align);
  if (text == nullptr) return;
  // Made at output pixels, so drawn back at exactly that size on the logical screen.
  const float w = static_cast<float>(text->width) / outputScale;
  const float h = static_cast<float>(text->height) / outputScale;
  const Vec2 lo = node.rect.min();
  const Vec2 hi = node.rect.max();
  const float x = align == TextCache::Align::kLeft    ? lo.x
                  : align == TextCache::Align::kRight ? hi.x - w
                                                      : node.rect.center.x - w * 0.5F;
  const float y = label.verticalAlignment == "top"      ? lo.y
                  : label.verticalAlignment == "bottom" ? hi.y - h
                                                        : node.rect.center.y - h * 0.5F;
  const SDL_FRect rect{x, y, w, h};
  SDL_SetTextureColorMod(text->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(text->texture, tint.a);
  SDL_RenderCopyF(renderer_, text->texture, nullptr, &rect);
}

}  // namespace wp::sdl
