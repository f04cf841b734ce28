/*
 * Names the label's string, font size, colour, alignments and wrapping for scene data, in class
 * information built once at the first call. Both alignments are registered as plain strings, so
 * this code does not limit them to the known words.
 */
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

}  // namespace wp
