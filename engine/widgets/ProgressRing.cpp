/*
 * Draws the ring bead by bead, each placed by its angle and coloured by whether its index falls
 * below the filled count. Sizes come from the shorter side of the rect, so the ring stays round in
 * an oblong one.
 */
#include "engine/widgets/ProgressRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassBuilder.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetLook.h"

namespace wp {

namespace {

/// A bead's width as a share of the ring's diameter.
constexpr float kBeadShare = 0.1F;
constexpr float kTurn = 6.2831853F;

void Draw(const Component& widget, const UiNode& node, UiCanvas& canvas) {
  const auto& ring = static_cast<const ProgressRing&>(widget);
  // At least one bead, as the angle below divides by this count.
  const int beads = std::max(1, ring.beads);
  const float diameter = std::min(node.rect.size.x, node.rect.size.y);
  const Vec2 bead(diameter * kBeadShare);
  // The radius runs to the beads' centres, so their outer edges stay within the diameter: 100
  // across gives beads of 10 and a radius of 45.
  const float radius = (diameter - bead.x) / 2;
  const Vec2 centre = node.rect.center;
  // Rounds to the nearest whole bead: of 40 beads, 0.5 fills 20, 0.02 fills 1 (0.8 rounded) and
  // 0.01 fills none.
  const auto filled =
      static_cast<int>(std::lround(std::clamp(ring.value, 0.0F, 1.0F) * static_cast<float>(beads)));
  for (int i = 0; i < beads; ++i) {
    const float angle = kTurn * static_cast<float>(i) / static_cast<float>(beads);
    // Clockwise from the top, y down.
    const Vec2 at = centre + Vec2(std::sin(angle), -std::cos(angle)) * radius - bead / 2.0F;
    Color colour = i < filled ? ring.fillColor : ring.trackColor;
    colour.a *= node.opacity;
    if (ring.bead) {
      canvas.Picture(*ring.bead, at, bead, colour, nullptr);
    } else {
      canvas.Fill(at, bead, colour, nullptr);
    }
  }
}

}  // namespace

const ClassInfo& ProgressRing::StaticClass() {
  static const WidgetLook look{&Draw, nullptr, nullptr, {"bead"}};
  static const ClassInfo info = ClassBuilder<ProgressRing>("ProgressRing")
                                    .EngineClass()
                                    .Field("value", &ProgressRing::value)
                                    .Field("fillColor", &ProgressRing::fillColor)
                                    .Field("trackColor", &ProgressRing::trackColor)
                                    .Field("bead", &ProgressRing::bead)
                                    .Field("beads", &ProgressRing::beads)
                                    .Drawn(look)
                                    .Build();
  return info;
}

}  // namespace wp
