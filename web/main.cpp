// The game's entry point in the browser.
#include <emscripten.h>

#include "web/WebGame.h"

int main() {
  // Lives as long as the page: the browser calls the frame until the page goes away.
  auto* game = new wp::web::WebGame();
  // 0 frames a second: the browser's animation callback paces the frames.
  emscripten_set_main_loop_arg([](void* page) { static_cast<wp::web::WebGame*>(page)->Frame(); },
                               game, 0, 1);
  return 0;
}
