/*
 * Shows a sprite as a flat world quad: StaticClass puts Quad in the class's look, and Quad copies
 * the component's current fields into the WorldQuad it is given.
 */
#include "engine/widgets/SpriteRenderer.h"

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

bool Quad(const Component& widget, WorldQuad& quad) {
  const auto& s = static_cast<const SpriteRenderer&>(widget);
  quad.size = s.size;
  quad.colour = s.color;
  quad.order = s.order;
  quad.picture = s.sprite.get();
  return quad.picture != nullptr;  // a sprite renderer without a sprite shows nothing
}

}  // namespace

const ClassInfo& SpriteRenderer::StaticClass() {
  // The name listed here must match a Field below, since PicturesOf looks it up by name and throws
  // when it is missing.
  static const WidgetLook look{nullptr, nullptr, &Quad, {"sprite"}};
  static const ClassInfo info = ClassBuilder<SpriteRenderer>("SpriteRenderer")
                                    .EngineClass()
                                    .Field("sprite", &SpriteRenderer::sprite)
                                    .Field("color", &SpriteRenderer::color)
                                    .Field("size", &SpriteRenderer::size)
                                    .Field("order", &SpriteRenderer::order)
                                    .Drawn(look)
                                    .Build();
  return info;
}

}  // namespace wp
