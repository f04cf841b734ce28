// The game's entry point in the browser.
#include <SDL.h>
#include <emscripten.h>

#include <iostream>

#include "engine/platform/web/UiButtonPicker.h"
#include "web/WebGame.h"

namespace {

void RunFrame(void* game) {
  static_cast<wp::web::WebGame*>(game)->Frame(emscripten_get_now() / 1000.0);
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    std::cerr << "error: SDL: " << SDL_GetError() << std::endl;
    return 1;
  }
  const wp::Vec2 screen = wp::UiButtonPicker::kReferenceScreen;
  SDL_Window* window =
      SDL_CreateWindow("Wanderpet", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       static_cast<int>(screen.x / 2), static_cast<int>(screen.y / 2), 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (window == nullptr || renderer == nullptr) {
    std::cerr << "error: SDL: " << SDL_GetError() << std::endl;
    return 1;
  }
  // Lives as long as the page: the browser calls the frame until the page goes away.
  auto* game = new wp::web::WebGame(window, renderer);
  emscripten_set_main_loop_arg(RunFrame, game, 0, 1);
  return 0;
}
