#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <SDL.h>

#include "engine/core/HostEvent.h"

namespace wp::sdl {

/// SDL's events in the engine's terms (HostEvent), for every host that runs on SDL (the
/// window, the page). Fingers of a touch screen and the mouse with its left button down are
/// touches on the logical screen; SDL's mouse copies of fingers, and its finger copies of the
/// mouse, are dropped. Keys are the keys of play, a held key repeating nothing.
class SdlEvents {
 public:
  /// The mouse among the fingers.
  static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

  /// The event as the engine's; none when it is not the game's business.
  [[nodiscard]] static std::optional<HostEvent> Translate(const SDL_Event& event);
  /// The next of SDL's events that is the game's business; false when none is waiting.
  static bool Poll(HostEvent& event);
};

}  // namespace wp::sdl
