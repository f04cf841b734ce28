/*
 * Names the sprite, tint, size and drawing order for scene data, in class information built once
 * at the first call. The data names match the members, so "order" sets the member that ranks
 * overlapping sprites.
 */
#include "engine/widgets/SpriteRenderer.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& SpriteRenderer::StaticClass() {
  static const ClassInfo info = ClassBuilder<SpriteRenderer>("SpriteRenderer")
                                    .EngineClass()
                                    .Field("sprite", &SpriteRenderer::sprite)
                                    .Field("color", &SpriteRenderer::color)
                                    .Field("size", &SpriteRenderer::size)
                                    .Field("order", &SpriteRenderer::order)
                                    .Build();
  return info;
}

}  // namespace wp
