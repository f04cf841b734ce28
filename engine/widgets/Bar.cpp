#include "engine/widgets/Bar.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

/// The track behind the fill, and the fill's inset within it.
constexpr Color kTrack{0.1F, 0.1F, 0.14F, 0.55F};
constexpr float kInset = 4;

void Draw(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& bar = static_cast<const Bar&>(widget);
  const Vec2 lo = node.rect.min();
  const Vec2 size = node.rect.size;
  Color back = kTrack;
  back.a *= node.opacity;
  canvas.Fill(lo, size, back, nullptr);
  const float inset = std::min({kInset, size.x * 0.25F, size.y * 0.25F});
  const float full = size.x - 2 * inset;
  const float filled = full * std::clamp(bar.value, 0.0F, 1.0F);
  if (filled <= 0) return;
  Color fill = bar.fillColor;
  fill.a *= node.opacity;
  canvas.Fill(lo + Vec2(inset, inset), Vec2(filled, size.y - 2 * inset), fill, nullptr);
}

}  // namespace

const ClassInfo& Bar::StaticClass() {
  static const WidgetLook look{&Draw, nullptr, nullptr, {}};
  static const ClassInfo info = ClassBuilder<Bar>("Bar")
                                    .EngineClass()
                                    .Field("value", &Bar::value)
                                    .Field("fillColor", &Bar::fillColor)
                                    .Drawn(look)
                                    .Build();
  return info;
}

}  // namespace wp
