#include "Assets/Scripts/DistanceLabel.h"

#include <cmath>
#include <cstdint>

#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"

namespace game {

const wp::ClassInfo& DistanceLabel::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<DistanceLabel>("DistanceLabel")
                                        .Field("gameLogic", &DistanceLabel::gameLogic)
                                        .Field("label", &DistanceLabel::label)
                                        .Build();
  return info;
}

std::string DistanceLabel::Format(float metres) {
  // Past a billion kilometres no walk is meant; the cap keeps the rounding in range.
  constexpr double kMost = 1e12;
  const double m = std::isfinite(metres) && metres > 0 ? std::fmin(metres, kMost) : 0;
  const auto whole = static_cast<std::int64_t>(std::llround(m));
  // Chosen on the rounded metres, so 999.6 m reads "1.0 km" and never "1000 m".
  if (whole < 1000) return wp::FormatInt(whole) + " m";
  const auto tenths = static_cast<std::int64_t>(std::llround(m / 100));
  return wp::FormatInt(tenths / 10) + "." + wp::FormatInt(tenths % 10) + " km";
}

void DistanceLabel::Update() {
  label->text = Format(gameLogic->distanceWalked);
}

}  // namespace game
