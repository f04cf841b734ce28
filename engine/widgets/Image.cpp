#include "engine/widgets/Image.h"

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

/// The image's colour as drawn: faded, and darker while its button is held, fainter while its
/// button takes no presses.
Color Tint(const Image& image, const UiNode& node) {
  Color colour = image.color;
  colour.a *= node.opacity;
  if (const Button* button = node.object->GetComponent<Button>().TryGetT()) {
    if (button->held) colour = Color(Vec3(colour) * Image::kHeldShade, colour.a);
    if (!button->interactable) colour.a *= Image::kDisabledAlpha;
  }
  return colour;
}

/// The size the sprite is drawn at: the image's, or the least of its own shape that covers it.
Vec2 Covering(const Image& image, Vec2 size) {
  if (image.aspect <= 0 || size.y <= 0) return size;
  if (size.x / size.y > image.aspect) return {size.x, size.x / image.aspect};
  return {size.y * image.aspect, size.y};
}

void Draw(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& image = static_cast<const Image&>(widget);
  const Color tint = Tint(image, node);
  if (image.sprite) {
    const Vec2 size = Covering(image, node.rect.size);
    canvas.Picture(*image.sprite, node.rect.center - size * 0.5F, size, tint, node.object);
  } else {
    canvas.Fill(node.rect.min(), node.rect.size, tint, node.object);
  }
}

/// Opaque over the whole screen: a splash.
bool HidesBelow(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& image = static_cast<const Image&>(widget);
  const Vec2 lo = node.rect.min();
  const Vec2 hi = node.rect.max();
  const Vec2 screen = node.object->scene().runtime().screen().size();
  if (lo.x > 0 || lo.y > 0 || hi.x < screen.x || hi.y < screen.y) {
    return false;
  }
  return canvas.Opaque(image.sprite.get(), lo, node.rect.size, Tint(image, node));
}

}  // namespace

const ClassInfo& Image::StaticClass() {
  static const WidgetLook look{&Draw, &HidesBelow, nullptr, {"sprite"}};
  static const ClassInfo info = ClassBuilder<Image>("Image")
                                    .EngineClass()
                                    .Field("sprite", &Image::sprite)
                                    .Field("color", &Image::color)
                                    .Field("catchesTouches", &Image::catchesTouches)
                                    .Field("aspect", &Image::aspect)
                                    .Drawn(look)
                                    .Build();
  return info;
}

}  // namespace wp
