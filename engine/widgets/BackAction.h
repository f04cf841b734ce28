#pragma once

#include "engine/core/Ref.h"
#include "engine/widgets/Panel.h"

namespace wp {

class Runtime;

/// Back, as phones have it (Escape in the window, the browser's Back, a phone's Back button):
/// it closes the topmost open Panel through that panel's close control. Topmost is the one
/// drawn on top, the last live Panel in UI draw order (UiLayout), as the UI picker sees it. A
/// Panel on the UI root closes through the game's own Back button: with nothing else open, Back
/// goes back a screen.
class BackAction {
 public:
  /// The live panel drawn on top; an empty handle when none is live.
  [[nodiscard]] static Ref<Panel> Topmost(Runtime& runtime);
  /// Presses the close control of the topmost panel; a fault in it is reported as the
  /// panel's. Returns that panel, or an empty handle when none was live.
  static Ref<Panel> Press(Runtime& runtime);
};

}  // namespace wp
