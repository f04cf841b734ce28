#pragma once

#include <filesystem>

#include "engine/core/DeferredSoundService.h"
#include "engine/core/Forward.h"
#include "engine/core/HostEvent.h"

namespace wp {

/// The page's sound, opened at the player's first touch or key: a browser lets a page sound
/// only from then on, and opening it later than the start keeps it from holding up the first
/// frame. Until then what the game plays is held (DeferredSoundService).
class FirstTouchSound {
 public:
  /// Gives `runtime` the sound, whose clips are under `assets`.
  void Install(Runtime& runtime, std::filesystem::path assets);
  /// Each event the page passes to the game.
  void Heard(const HostEvent& event);

 private:
  DeferredSoundService* sound_ = nullptr;  ///< the runtime's
  const Log* log_ = nullptr;
  std::filesystem::path assets_;
};

}  // namespace wp
