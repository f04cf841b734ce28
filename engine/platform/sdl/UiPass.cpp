/*
 * Turns the live UI elements into a list of paint commands, then paints that list. Prepare
 * collects the visible nodes, finds the last one that hides everything below it, and lets the
 * widgets from there on call back into Fill, Picture and Text, which append to commands_. Draw
 * walks the list in order and skips what is off screen or painted over later. Commands hold bare
 * pointers to what the caches returned, so those must still be alive when Draw runs.
 */
#include "engine/platform/sdl/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlColor.h"
#include "engine/widgets/DrawnWidgets.h"

namespace wp::sdl {

// The tinted textures are left out because they follow from the picture or text and its colour. A
// new field that changes the painted pixels has to be compared here, or UiLayer would go on
// showing its old texture.
bool UiPass::Command::operator==(const Command& o) const {
  return kind == o.kind && pixels.x == o.pixels.x && pixels.y == o.pixels.y &&
         pixels.w == o.pixels.w && pixels.h == o.pixels.h && colour.r == o.colour.r &&
         colour.g == o.colour.g && colour.b == o.colour.b && colour.a == o.colour.a &&
         what == o.what && owner == o.owner && serial == o.serial;
}

bool UiPass::Prepare(Scene& scene, const PixelGrid& grid) {
  // The cache's frame ends before this frame's lookups, not after them: it may release textures,
  // and the commands noted below keep theirs until Draw.
  tinted_.EndFrame();
  // Set before the nodes are walked, since a widget asked whether it hides what is below may call
  // Opaque, which snaps to this grid.
  grid_ = &grid;
  nodes_.clear();
  std::size_t first = 0;
  bool hidden = false;
  UiLayout::ForEachLive(scene, [&](const UiNode& node) {
    if (node.opacity <= 0) return;
    nodes_.push_back(node);
    // A later hider replaces an earlier one: with hiders at nodes 3 and 7, drawing starts at 7,
    // the hider itself included.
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
  FindCovers();
  return hidden;
}

namespace {

/// Smaller opaque parts hide too little to be worth looking for what lies under them.
constexpr std::int64_t kCoverPixels = std::int64_t{256} * 256;

std::int64_t Area(const SDL_Rect& r) {
  return static_cast<std::int64_t>(r.w) * r.h;
}

}  // namespace

void UiPass::FindCovers() {
  covers_.clear();
  coverCommands_.clear();
  if (!cpu_) return;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.colour.a != 255 || Area(c.pixels) < kCoverPixels) continue;
    SDL_Rect best{0, 0, 0, 0};
    if (c.kind == Command::Kind::kFill) {
      best = c.pixels;
    } else if (c.kind == Command::Kind::kPicture) {
      // Piece rectangles are in the picture's own pixels, so they match the output, once shifted
      // by the command's corner, only when the picture is drawn at its made size.
      const auto& picture = *static_cast<const ImageCache::Picture*>(c.what);
      if (picture.solid) {
        if (picture.solidColor.a == 255) best = c.pixels;
      } else if (picture.width == c.pixels.w && picture.height == c.pixels.h) {
        // An opaque piece is copied without blending: what was under it is overwritten.
        for (const ImageCache::Piece& piece : picture.pieces) {
          if (piece.opaque && Area(piece.source) > Area(best)) best = piece.source;
        }
        best.x += c.pixels.x;
        best.y += c.pixels.y;
      }
    }
    // Tested again because a picture of 300 by 300 may have no opaque piece larger than 200 by
    // 200, which is 40000 pixels and under the limit of 65536.
    if (Area(best) >= kCoverPixels) {
      covers_.push_back(best);
      coverCommands_.push_back(i);
    }
  }
}

std::span<const SDL_Rect> UiPass::CoversAfter(std::size_t command) const {
  // The indices were noted in ascending order, so a binary search works. With covers from commands
  // 2, 5 and 9, command 5 gets only that of 9: a command never covers itself.
  const auto later = std::upper_bound(coverCommands_.begin(), coverCommands_.end(), command);
  return std::span<const SDL_Rect>(covers_).subspan(
      static_cast<std::size_t>(later - coverCommands_.begin()));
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
    Command command{Command::Kind::kPicture, pixels, colour, made, owner, made->serial};
    // Made while noting and not in Draw, as making a copy switches the render target for a moment.
    // Either texture may come back null, for instance with a white tint.
    if (cpu_ && !made->solid && made->width == pixels.w && made->height == pixels.h) {
      command.tinted = tinted_.Get(made->texture, made->serial, colour);
      command.tintedOpaque = tinted_.Get(made->opaqueTexture, made->serial, colour);
    }
    commands_.push_back(command);
  }
}

bool UiPass::Opaque(const Sprite* picture, Vec2 at, Vec2 size, Color tint) {
  if (ToSdl(tint).a != 255) return false;
  // Without a picture the area is a plain fill, so its alpha alone decides.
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
  // Zero is passed for text that does not wrap, so a wrapped rectangle narrower than one pixel is
  // raised to 1.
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
  // Snapping may round the size a pixel up or down; the text's own size keeps the copy unscaled.
  at.w = made->width;
  at.h = made->height;
  Command command{Command::Kind::kText, at, tint, made, nullptr, made->serial};
  if (cpu_) command.tinted = tinted_.Get(made->texture, made->serial, tint);
  commands_.push_back(command);
}

void UiPass::Draw(const PixelGrid& grid) {
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    const std::span<const SDL_Rect> over = CoversAfter(i);
    if (grid.Outside(c.pixels) || PicturePainter::Covered(over, c.pixels)) continue;
    switch (c.kind) {
      case Command::Kind::kFill:
        painter_.Fill(grid, c.pixels, c.colour, c.owner);
        break;
      case Command::Kind::kPicture:
        painter_.Draw(*static_cast<const ImageCache::Picture*>(c.what), grid, c.pixels, c.colour,
                      c.owner, PicturePainter::Shortcuts{c.tinted, c.tintedOpaque, over});
        break;
      case Command::Kind::kText: {
        const auto* text = static_cast<const TextCache::Text*>(c.what);
        SDL_Texture* texture = c.tinted != nullptr ? c.tinted : text->texture;
        // A tinted copy already has the colour in its pixels but no blend mode from TintedCopies,
        // and without blending its transparent pixels would overwrite what lies under the text.
        if (c.tinted != nullptr) {
          SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
          SDL_SetTextureColorMod(texture, c.colour.r, c.colour.g, c.colour.b);
        }
        // Set on every draw, because tinted copies are keyed by red, green and blue alone: texts
        // of one colour at different opacities share a texture.
        SDL_SetTextureAlphaMod(texture, c.colour.a);
        painter_.CopyPieces(text->pieces, texture, nullptr, grid, c.pixels, over);
        break;
      }
    }
  }
}

}  // namespace wp::sdl
