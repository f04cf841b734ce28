/*
 * Maps an SDL key event to an action by its keycode, keeping no state. The event's type is not
 * looked at, so a key-up gives the same action as its key-down.
 */
#include "app/PlayerKeys.h"

namespace wp::app {

KeyAction ActionOfKey(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return KeyAction::kNone;
  // Either Ctrl key counts.
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  switch (key.keysym.sym) {
    case SDLK_q:
      return ctrl ? KeyAction::kQuit : KeyAction::kNone;
    case SDLK_LEFT:
      return KeyAction::kPageLeft;
    case SDLK_RIGHT:
      return KeyAction::kPageRight;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's Back button, and the browser's Back (BrowserBack)
      return KeyAction::kBack;
    case SDLK_F12:
      return KeyAction::kScreenshot;
    default:
      return KeyAction::kNone;
  }
}

}  // namespace wp::app
