/*
 * Derives the logical height from an output's shape and keeps it, so that callers learn when it
 * changed.
 */
#include "engine/core/LogicalScreen.h"

#include <algorithm>
#include <cmath>

namespace wp {

float LogicalScreen::HeightFor(int width, int height) {
  if (width <= 0 || height <= 0) return kShortestHeight;
  // A 1170 × 2532 output gives 2337.2, rounded to 2337.
  const float tall = std::round(kWidth * static_cast<float>(height) / static_cast<float>(width));
  return std::clamp(tall, kShortestHeight, kTallestHeight);
}

bool LogicalScreen::FitTo(int width, int height) {
  const float fitted = HeightFor(width, height);
  // Both heights are whole numbers, so exact float comparison works.
  if (fitted == height_) return false;
  height_ = fitted;
  return true;
}

}  // namespace wp
