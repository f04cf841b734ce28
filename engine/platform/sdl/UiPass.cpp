#include "engine/platform/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlColor.h"
#include "engine/widgets/DrawnWidgets.h"

namespace wp::sdl {

bool UiPass::Command::operator==(const Command& o) const {
  return kind == o.kind && pixels.x == o.pixels.x && pixels.y == o.pixels.y &&
         pixels.w == o.pixels.w && pixels.h == o.pixels.h && colour.r == o.colour.r &&
         colour.g == o.colour.g && colour.b == o.colour.b && colour.a == o.colour.a &&
         what == o.what && owner == o.owner && serial == o.serial;
}

bool UiPass::Prepare(Scene& scene, const PixelGrid& grid) {
  grid_ = &grid;
  nodes_.clear();
  std::size_t first = 0;
  bool hidden = false;
  UiLayout::ForEachLive(scene, [&](const UiNode& node) {
    if (node.opacity <= 0) return;
    nodes_.push_back(node);
    if (HidesBelow(node)) {
      first = nodes_.size() - 1;
      hidden = true;
    }
  });
  commands_.clear();
  for (std::size_t i = first; i < nodes_.size(); ++i) {
    const UiNode& node = nodes_[i];
    ForEachDrawnWidget(*node.object, [&](const Component& widget, const WidgetLook& look) {
      if (look.drawUi != nullptr) look.drawUi(widget, node, *this);
    });
  }
  grid_ = nullptr;
  return hidden;
}

bool UiPass::HidesBelow(const UiNode& node) {
  bool hides = false;
  ForEachDrawnWidget(*node.object, [&](const Component& widget, const WidgetLook& look) {
    hides = hides || (look.hidesBelow != nullptr && look.hidesBelow(widget, node, *this));
  });
  return hides;
}

void UiPass::Fill(Vec2 at, Vec2 size, Color colour, const GameObject* owner) {
  const SDL_Color tint = ToSdl(colour);
  if (tint.a == 0) return;
  commands_.push_back(
      Command{Command::Kind::kFill, grid_->Snap(at.x, at.y, size.x, size.y), tint, nullptr, owner});
}

void UiPass::Picture(const Sprite& picture, Vec2 at, Vec2 size, Color tint,
                     const GameObject* owner) {
  const SDL_Color colour = ToSdl(tint);
  if (colour.a == 0) return;
  const SDL_Rect pixels = grid_->Snap(at.x, at.y, size.x, size.y);
  if (const ImageCache::Picture* made = images_->Get(picture.path, pixels.w, pixels.h)) {
    commands_.push_back(
        Command{Command::Kind::kPicture, pixels, colour, made, owner, made->serial});
  }
}

bool UiPass::Opaque(const Sprite* picture, Vec2 at, Vec2 size, Color tint) {
  if (ToSdl(tint).a != 255) return false;
  if (picture == nullptr) return true;
  const SDL_Rect pixels = grid_->Snap(at.x, at.y, size.x, size.y);
  const ImageCache::Picture* made = images_->Get(picture->path, pixels.w, pixels.h);
  return made != nullptr && made->opaque;
}

void UiPass::Text(const std::string& text, const TextStyle& style, const ScreenRect& rect,
                  Color colour) {
  const SDL_Color tint = ToSdl(colour);
  if (tint.a == 0 || text.empty()) return;
  const PixelGrid& grid = *grid_;
  const TextCache::Align align = style.align == TextAlign::kLeft    ? TextCache::Align::kLeft
                                 : style.align == TextAlign::kRight ? TextCache::Align::kRight
                                                                    : TextCache::Align::kCenter;
  const int pixels = static_cast<int>(std::lround(style.size * rect.scale.y * grid.scale));
  const int wrap = style.wrap ? std::max(1, static_cast<int>(rect.size.x * grid.scale)) : 0;
  const TextCache::Text* made = texts_->Get(text, pixels, wrap, align);
  if (made == nullptr) return;
  // Made at output pixels, so drawn back at exactly that size, pixel for pixel.
  const float w = static_cast<float>(made->width) / grid.scale;
  const float h = static_cast<float>(made->height) / grid.scale;
  const Vec2 lo = rect.min();
  const Vec2 hi = rect.max();
  const float x = align == TextCache::Align::kLeft    ? lo.x
                  : align == TextCache::Align::kRight ? hi.x - w
                                                      : rect.center.x - w * 0.5F;
  const float y = style.vertical == TextVerticalAlign::kTop      ? lo.y
                  : style.vertical == TextVerticalAlign::kBottom ? hi.y - h
                                                                 : rect.center.y - h * 0.5F;
  SDL_Rect at = grid.Snap(x, y, w, h);
  at.w = made->width;
  at.h = made->height;
  commands_.push_back(Command{Command::Kind::kText, at, tint, made, nullptr, made->serial});
}

void UiPass::Draw(const PixelGrid& grid) {
  for (const Command& c : commands_) {
    if (grid.Outside(c.pixels)) continue;
    switch (c.kind) {
      case Command::Kind::kFill:
        painter_.Fill(grid, c.pixels, c.colour, c.owner);
        break;
      case Command::Kind::kPicture:
        painter_.Draw(*static_cast<const ImageCache::Picture*>(c.what), grid, c.pixels, c.colour,
                      c.owner);
        break;
      case Command::Kind::kText: {
        const auto* text = static_cast<const TextCache::Text*>(c.what);
        SDL_SetTextureColorMod(text->texture, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(text->texture, c.colour.a);
        for (const PictureCuts::Piece& piece : text->pieces) {
          const SDL_Rect& from = piece.source;
          const SDL_FRect rect =
              grid.Logical(SDL_Rect{c.pixels.x + from.x, c.pixels.y + from.y, from.w, from.h});
          SDL_RenderCopyF(renderer_, text->texture, &from, &rect);
          if (recorder_ != nullptr) recorder_->Copy(renderer_, text->texture, &from, rect);
        }
        break;
      }
    }
  }
}

}  // namespace wp::sdl
