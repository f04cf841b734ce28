#pragma once

#include "engine/core/HapticsService.h"

namespace wp {

/// The phone's vibrator through the page (`navigator.vibrate`); nothing where the browser has
/// none (desktop browsers, iOS Safari).
class BrowserHaptics final : public HapticsService {
 public:
  void Play(Haptic haptic) override;
};

}  // namespace wp
