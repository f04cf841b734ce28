/*
 * Draws a bar as two plain rectangles, the track over the whole rect and the fill inset within it,
 * both faded by the node's opacity. The static look ties this drawing to the class.
 */
#include "engine/widgets/Bar.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

/// The fill's inset within the track.
constexpr float kInset = 4;

void Draw(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& bar = static_cast<const Bar&>(widget);
  const Vec2 lo = node.rect.min();
  const Vec2 size = node.rect.size;
  Color back = bar.trackColor;
  back.a *= node.opacity;
  canvas.Fill(lo, size, back, nullptr);
  // A quarter of each side caps the inset, so a thin bar keeps room for its fill: 8 high gives an
  // inset of 2 and an inner height of 4.
  const float inset = std::min({kInset, size.x * 0.25F, size.y * 0.25F});
  const Vec2 inner = size - Vec2(2 * inset);
  const float share = std::clamp(bar.value, 0.0F, 1.0F);
  // With an inner height of 100 and a value of 0.25, a vertical fill is 25 high and starts 75
  // below the inner top.
  const Vec2 filled =
      bar.vertical ? Vec2(inner.x, inner.y * share) : Vec2(inner.x * share, inner.y);
  if (filled.x <= 0 || filled.y <= 0) return;
  Color fill = bar.fillColor;
  fill.a *= node.opacity;
  // A vertical fill stands on the bar's bottom edge.
  canvas.Fill(lo + Vec2(inset, inset + inner.y - filled.y), filled, fill, nullptr);
}

}  // namespace

const ClassInfo& Bar::StaticClass() {
  static const WidgetLook look{&Draw, nullptr, nullptr, {}};
  static const ClassInfo info = ClassBuilder<Bar>("Bar")
                                    .EngineClass()
                                    .Field("value", &Bar::value)
                                    .Field("fillColor", &Bar::fillColor)
                                    .Field("trackColor", &Bar::trackColor)
                                    .Field("vertical", &Bar::vertical)
                                    .Drawn(look)
                                    .Build();
  return info;
}

}  // namespace wp
