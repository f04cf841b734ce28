/*
 * Passes Back between the page's script and SDL's event queue: presses come in as key events, and
 * the game's answer goes out through Done.
 */
#include "engine/platform/web/BrowserBack.h"

#include <emscripten.h>

#include <SDL.h>

// In BrowserBack.js, linked as a --js-library.
extern "C" {
void wp_back_listen();
void wp_back_done(int wentSomewhere);
}

namespace {

void PushKey(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wp_back_pressed() {
  PushKey(SDL_KEYDOWN);
  // Down and up are queued together, so the key is never left held.
  PushKey(SDL_KEYUP);
}

namespace wp {

BrowserBack::BrowserBack() {
  wp_back_listen();
}

void BrowserBack::Done(bool wentSomewhere) {
  wp_back_done(wentSomewhere ? 1 : 0);
}

}  // namespace wp
