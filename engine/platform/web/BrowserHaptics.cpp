#include "engine/platform/web/BrowserHaptics.h"

// In BrowserHaptics.js, linked as a --js-library.
extern "C" {
void wp_vibrate(int goal);
}

namespace wp {

void BrowserHaptics::Play(Haptic haptic) {
  wp_vibrate(haptic == Haptic::kGoal ? 1 : 0);
}

}  // namespace wp
