#pragma once

#include <SDL.h>

namespace wp::app {

/// What a key does in play, on every host that has a keyboard.
enum class KeyAction {
  kNone,
  kPageLeft,    ///< Left: a swipe to the left across the screen
  kPageRight,   ///< Right: a swipe to the right
  kBack,        ///< Escape, a phone's Back
  kScreenshot,  ///< F12
  kQuit,        ///< Ctrl+Q
};

/// The keys of play, in one place; a key held down repeats nothing.
[[nodiscard]] KeyAction ActionOfKey(const SDL_KeyboardEvent& key);

}  // namespace wp::app
