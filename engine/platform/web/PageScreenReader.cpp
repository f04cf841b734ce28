/*
 * Sends the runtime's current controls to the page's buttons, and its fresh texts to the live
 * region, at each Follow().
 */
#include "engine/platform/web/PageScreenReader.h"

#include "engine/core/Runtime.h"
#include "engine/platform/web/LiveRegion.h"

namespace wp {

PageScreenReader::PageScreenReader(Runtime& runtime)
    : runtime_(runtime),
      controls_([this](Id object) { ScreenControls::Press(runtime_, object); }) {}

void PageScreenReader::Follow() {
  controls_.Show(ScreenControls::Of(runtime_), runtime_.screen().size());
  LiveRegion::Say(shown_.Fresh(runtime_));
}

}  // namespace wp
