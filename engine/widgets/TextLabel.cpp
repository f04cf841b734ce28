/*
 * Turns a label's fields into a single text call on the canvas. StaticClass binds Draw to the
 * class through its look and declares the fields by name; Draw reads them afresh on each call and
 * leaves line breaking and placement to the canvas.
 */
#include "engine/widgets/TextLabel.h"

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

void Draw(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& label = static_cast<const TextLabel&>(widget);
  if (label.text.empty()) return;
  Color colour = label.color;
  // Only the local copy fades, so the label's own colour keeps its alpha: 0.5 under an opacity of
  // 0.5 is drawn at 0.25.
  colour.a *= node.opacity;
  TextStyle style;
  style.size = static_cast<float>(label.fontSize);
  style.wrap = label.wrap;
  // The match is exact and case-sensitive, so "Left" is centred like any unknown word.
  style.align = label.alignment == "left"    ? TextAlign::kLeft
                : label.alignment == "right" ? TextAlign::kRight
                                             : TextAlign::kCenter;
  style.vertical = label.verticalAlignment == "top"      ? TextVerticalAlign::kTop
                   : label.verticalAlignment == "bottom" ? TextVerticalAlign::kBottom
                                                         : TextVerticalAlign::kMiddle;
  canvas.Text(label.text, style, node.rect, colour);
}

}  // namespace

const ClassInfo& TextLabel::StaticClass() {
  static const WidgetLook look{&Draw, nullptr, nullptr, {}};
  static const ClassInfo info = ClassBuilder<TextLabel>("TextLabel")
                                    .EngineClass()
                                    .Field("text", &TextLabel::text)
                                    .Field("fontSize", &TextLabel::fontSize)
                                    .Field("color", &TextLabel::color)
                                    .Field("alignment", &TextLabel::alignment)
                                    .Field("verticalAlignment", &TextLabel::verticalAlignment)
                                    .Field("wrap", &TextLabel::wrap)
                                    .Drawn(look)
                                    .Build();
  return info;
}

}  // namespace wp
