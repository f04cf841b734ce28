#pragma once

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace wp {

class Button;

/// Which UI button a screen point falls on. UI rectangles are laid out on the 1080 × 1920
/// reference screen, each in its parent's rectangle; later objects draw over earlier ones, so the
/// last live, interactable button under the point is the one pressed.
class UiButtonPicker {
 public:
  static constexpr Vec2 kReferenceScreen{1080, 1920};

  explicit UiButtonPicker(Runtime& runtime) : runtime_(&runtime) {}

  /// The button under `point` (reference-screen pixels, y down), or null.
  [[nodiscard]] Button* Pick(Vec2 point) const;

 private:
  Runtime* runtime_;
};

}  // namespace wp
