#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ScreenControls.h"

namespace wp {

/// The game's controls as real buttons of the page, over the canvas where each is drawn and
/// named as it is (ScreenControls), so that a screen reader finds them and the keyboard moves
/// through them; pressing one presses the control. Touches pass through them to the canvas.
class PageControls {
 public:
  /// `press` presses the control on an object, as a tap on it would.
  explicit PageControls(std::function<void(Id)> press);
  PageControls(const PageControls&) = delete;
  PageControls& operator=(const PageControls&) = delete;
  ~PageControls();

  /// The controls on a screen of `screen` logical pixels now; the page changes only where they
  /// differ from the last ones.
  void Show(std::vector<ScreenControl> controls, Vec2 screen);

 private:
  std::vector<ScreenControl> shown_;
  Vec2 screen_{0, 0};
};

}  // namespace wp
