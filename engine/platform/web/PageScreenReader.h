#pragma once

#include "engine/core/Forward.h"
#include "engine/platform/web/PageControls.h"
#include "engine/widgets/ShownTexts.h"

namespace wp {

/// What a screen reader meets in the page: the game's controls as the page's own buttons
/// (PageControls), pressed as a tap on them would, and each text that shows anew said in the
/// page's live region (LiveRegion).
class PageScreenReader {
 public:
  explicit PageScreenReader(Runtime& runtime);

  /// Once a frame, after the game's step: the page follows what the screen shows now.
  void Follow();

 private:
  Runtime& runtime_;
  PageControls controls_;
  ShownTexts shown_;
};

}  // namespace wp
