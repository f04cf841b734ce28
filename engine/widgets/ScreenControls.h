#pragma once

#include <string>
#include <vector>

#include "engine/core/Id.h"
#include "engine/widgets/ScreenRect.h"

namespace wp {

class Runtime;

/// A control a player can press now, as a screen reader names it: its object, its name and
/// where it is on the logical 1080 × 1920 screen.
struct ScreenControl {
  Id object{};
  std::string label;
  ScreenRect rect;

  [[nodiscard]] bool operator==(const ScreenControl& other) const;
};

/// The controls on screen, for a host that shows them to assistive technology (the page's
/// buttons over its canvas). A control is a live, interactable button that a touch at its
/// centre reaches (UiPicker), so one under a panel or faded out is not there. Its label is the
/// button's own `label`, else the first caption inside it (a TextLabel), else its object's name
/// in words ("HomeButton": "Home").
class ScreenControls {
 public:
  /// In reading order: by rows from the top, each row from the left.
  [[nodiscard]] static std::vector<ScreenControl> Of(Runtime& runtime);
  /// Presses the control on `object` as a tap on it would; nothing when it is gone.
  static void Press(Runtime& runtime, Id object);
};

}  // namespace wp
