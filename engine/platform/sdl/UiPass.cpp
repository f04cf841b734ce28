#include "engine/platform/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlColor.h"

namespace wp::sdl {
namespace {

SDL_Rect Snap(const PixelGrid& grid, const ScreenRect& r) {
  const Vec2 lo = r.min();
  return grid.Snap(lo.x, lo.y, r.size.x, r.size.y);
}

/// A bar's fill's inset within its track.
constexpr float kBarInset = 4;

}  // namespace

bool UiPass::Prepare(Scene& scene, const PixelGrid& grid) {
  nodes_.clear();
  first_ = 0;
  UiLayout::ForEachLive(scene, [&](const UiNode& node) {
    if (node.opacity <= 0) return;
    nodes_.push_back(node);
    if (CoversScreen(node, grid)) first_ = nodes_.size() - 1;
  });
  return !nodes_.empty() && CoversScreen(nodes_[first_], grid);
}

void UiPass::Draw(const PixelGrid& grid) {
  for (std::size_t i = first_; i < nodes_.size(); ++i) {
    const UiNode& node = nodes_[i];
    const GameObject& o = *node.object;
    if (const Image* image = o.GetComponent<Image>().TryGetT()) DrawImage(node, *image, grid);
    if (const Bar* bar = o.GetComponent<Bar>().TryGetT()) DrawBar(node, *bar, grid);
    if (const TextLabel* label = o.GetComponent<TextLabel>().TryGetT()) {
      DrawLabel(node, *label, grid);
    }
  }
}

SDL_Color UiPass::ImageTint(const UiNode& node, const Image& image) {
  Color colour = image.color;
  colour.a *= node.opacity;
  if (const Button* button = node.object->GetComponent<Button>().TryGetT()) {
    if (button->held) colour = Color(Vec3(colour) * kHeldShade, colour.a);
    if (!button->interactable) colour.a *= kDisabledAlpha;
  }
  return ToSdl(colour);
}

bool UiPass::CoversScreen(const UiNode& node, const PixelGrid& grid) {
  const Image* image = node.object->GetComponent<Image>().TryGetT();
  if (image == nullptr || ImageTint(node, *image).a != 255) return false;
  const Vec2 lo = node.rect.min();
  const Vec2 hi = node.rect.max();
  if (lo.x > 0 || lo.y > 0 || hi.x < UiLayout::kScreenSize.x || hi.y < UiLayout::kScreenSize.y) {
    return false;
  }
  if (!image->sprite) return true;
  const SDL_Rect pixels = Snap(grid, node.rect);
  const ImageCache::Picture* picture = images_->Get(image->sprite->path, pixels.w, pixels.h);
  return picture != nullptr && picture->opaque;
}

void UiPass::DrawImage(const UiNode& node, const Image& image, const PixelGrid& grid) {
  const SDL_Color tint = ImageTint(node, image);
  if (tint.a == 0) return;
  const SDL_Rect pixels = Snap(grid, node.rect);
  if (!image.sprite) {
    painter_.Fill(grid, pixels, tint, node.object);
    return;
  }
  if (const ImageCache::Picture* picture = images_->Get(image.sprite->path, pixels.w, pixels.h)) {
    painter_.Draw(*picture, grid, pixels, tint, node.object);
  }
}

void UiPass::DrawBar(const UiNode& node, const Bar& bar, const PixelGrid& grid) {
  const Vec2 lo = node.rect.min();
  const Vec2 size = node.rect.size;
  Color back = bar.trackColor;
  back.a *= node.opacity;
  painter_.Fill(grid, grid.Snap(lo.x, lo.y, size.x, size.y), ToSdl(back));
  const float inset = std::min({kBarInset, size.x * 0.25F, size.y * 0.25F});
  const Vec2 inner = size - Vec2(2 * inset);
  const float share = std::clamp(bar.value, 0.0F, 1.0F);
  const Vec2 filled =
      bar.vertical ? Vec2(inner.x, inner.y * share) : Vec2(inner.x * share, inner.y);
  if (filled.x <= 0 || filled.y <= 0) return;
  Color fill = bar.fillColor;
  fill.a *= node.opacity;
  // A vertical fill stands on the bar's bottom edge.
  const float top = lo.y + inset + inner.y - filled.y;
  painter_.Fill(grid, grid.Snap(lo.x + inset, top, filled.x, filled.y), ToSdl(fill));
}

void UiPass::DrawLabel(const UiNode& node, const TextLabel& label, const PixelGrid& grid) {
  Color colour = label.color;
  colour.a *= node.opacity;
  const SDL_Color tint = ToSdl(colour);
  if (tint.a == 0 || label.text.empty()) return;
  const TextCache::Align align = label.alignment == "left"    ? TextCache::Align::kLeft
                                 : label.alignment == "right" ? TextCache::Align::kRight
                                                              : TextCache::Align::kCenter;
  const int pixels = static_cast<int>(
      std::lround(static_cast<float>(label.fontSize) * node.rect.scale.y * grid.scale));
  const int wrap = label.wrap ? std::max(1, static_cast<int>(node.rect.size.x * grid.scale)) : 0;
  const TextCache::Text* text = texts_->Get(label.text, pixels, wrap, align);
  if (text == nullptr) return;
  // Made at output pixels, so drawn back at exactly that size, pixel for pixel.
  const float w = static_cast<float>(text->width) / grid.scale;
  const float h = static_cast<float>(text->height) / grid.scale;
  const Vec2 lo = node.rect.min();
  const Vec2 hi = node.rect.max();
  const float x = align == TextCache::Align::kLeft    ? lo.x
                  : align == TextCache::Align::kRight ? hi.x - w
                                                      : node.rect.center.x - w * 0.5F;
  const float y = label.verticalAlignment == "top"      ? lo.y
                  : label.verticalAlignment == "bottom" ? hi.y - h
                                                        : node.rect.center.y - h * 0.5F;
  SDL_Rect at = grid.Snap(x, y, w, h);
  at.w = text->width;
  at.h = text->height;
  const SDL_FRect rect = grid.Logical(at);
  SDL_SetTextureColorMod(text->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(text->texture, tint.a);
  SDL_RenderCopyF(renderer_, text->texture, nullptr, &rect);
}

}  // namespace wp::sdl
