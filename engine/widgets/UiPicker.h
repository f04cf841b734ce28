#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace wp {

class Runtime;

/// Touches on the UI, beside the TapPicker's taps on the world. A point on the logical
/// 1080 × 1920 screen (pixels, y down) goes to the topmost live UI element under it that
/// catches touches: an image or a button, topmost in draw order (UiLayout). Text labels, bars
/// and images that do not catch touches let them through, so a button's caption does not
/// shield it, nor a label floating over it, and an image inside a
/// button (its icon) takes the touch for that button; a panel does shield
/// what lies beneath it, as a player expects of a popup.
class UiPicker {
 public:
  /// The live, interactable button that catches a touch at `screenPoint`; an empty handle when
  /// the element there is no button, is not interactable, or there is none.
  [[nodiscard]] static Ref<Button> ButtonAt(Runtime& runtime, Vec2 screenPoint);
};

}  // namespace wp
