/*
 * Names the sprite and its tint for scene data, in class information that is built at the first
 * call and then reused.
 */
#include "engine/widgets/Image.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& Image::StaticClass() {
  static const ClassInfo info = ClassBuilder<Image>("Image")
                                    .EngineClass()
                                    .Field("sprite", &Image::sprite)
                                    .Field("color", &Image::color)
                                    .Build();
  return info;
}

}  // namespace wp
