#include "engine/widgets/TextLabel.h"

#include "engine/core/ClassBuilder.h"

namespace wp {

const ClassInfo& TextLabel::StaticClass() {
  static const ClassInfo info = ClassBuilder<TextLabel>("TextLabel")
                                    .EngineClass()
                                    .Field("text", &TextLabel::text)
                                    .Field("fontSize", &TextLabel::fontSize)
                                    .Field("color", &TextLabel::color)
                                    .Field("alignment", &TextLabel::alignment)
                                    .Field("verticalAlignment", &TextLabel::verticalAlignment)
                                    .Field("wrap", &TextLabel::wrap)
                                    .Build();
  return info;
}

bool TextLabel::HasKnownAlignment() const {
  const bool across = alignment == "left" || alignment == "center" || alignment == "right";
  const bool down =
      verticalAlignment == "top" || verticalAlignment == "middle" || verticalAlignment == "bottom";
  return across && down;
}

}  // namespace wp
