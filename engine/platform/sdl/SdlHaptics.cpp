/*
 * Finds a haptic device that can rumble and plays a fixed pulse per event, falling back to a
 * silent service. The haptic subsystem stays initialised exactly as long as an opened device is
 * owned: Open quits it when none is found, otherwise the destructor does.
 */
#include "engine/platform/sdl/SdlHaptics.h"

namespace wp::sdl {

std::unique_ptr<HapticsService> SdlHaptics::Open() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return std::make_unique<SilentHaptics>();
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (device == nullptr) continue;
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
      return std::make_unique<SdlHaptics>(device);
    }
    SDL_HapticClose(device);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return std::make_unique<SilentHaptics>();
}

SdlHaptics::~SdlHaptics() {
  // The device is closed first, while its subsystem is still running.
  SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(Haptic haptic) {
  // A light tick for a hit; a fuller, longer one for the goal.
  if (haptic == Haptic::kHit) {
    SDL_HapticRumblePlay(device_, 0.4F, 30);
  } else {
    SDL_HapticRumblePlay(device_, 0.8F, 250);
  }
}

}  // namespace wp::sdl
