#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/HapticsService.h"

namespace wp::sdl {

/// The device's rumble through SDL's haptic API: a phone's vibrator, a game pad's motor.
class SdlHaptics final : public HapticsService {
 public:
  /// The first haptic device that can rumble; silence where there is none.
  static std::unique_ptr<HapticsService> Open();

  explicit SdlHaptics(SDL_Haptic* device) : device_(device) {}
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;
  ~SdlHaptics() override;

  void Play(Haptic haptic) override;

 private:
  SDL_Haptic* device_;
};

}  // namespace wp::sdl
