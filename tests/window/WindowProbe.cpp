// What the window tests need to know that the window does not say: where a button is on the
// logical screen, and the colour of a pixel in a screenshot.
//
//   wanderpet_window_probe point PATH...   prints the centre "X Y" of each UI object at start (of a
//   world object, where it shows) wanderpet_window_probe controls        prints "W H PATH" of every
//   button, shown or not wanderpet_window_probe pixel PNG X Y   prints "R G B" of that pixel
//   wanderpet_window_probe size PNG        prints "WIDTH HEIGHT"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/UiLayout.h"

namespace {

/// The main scene, started.
std::unique_ptr<wp::app::GameSession> Started() {
  wp::app::SessionOptions options;
  options.scene = wp::app::MainScene();
  options.assetsRoot = wp::app::AssetsRoot();
  auto session = std::make_unique<wp::app::GameSession>(options);
  session->LoadScene();
  session->runtime().StartPhase();
  return session;
}

int Points(int argc, char** argv) {
  const auto session = Started();
  wp::Runtime& rt = session->runtime();
  for (int i = 2; i < argc; ++i) {
    const wp::GameObject* object = rt.scene().FindObject(argv[i]).TryGet();
    const auto rect = object != nullptr ? wp::UiLayout::RectOf(*object) : std::nullopt;
    // A world object: where its position shows.
    const auto seen = object != nullptr && !rect
                          ? wp::TapPicker(rt, wp::UiLayout::kScreenSize).Project(object->position())
                          : std::nullopt;
    if (!rect && !seen) {
      std::cerr << argv[i] << ": no rect\n";
      return 1;
    }
    const wp::Vec2 at = rect ? rect->center : *seen;
    std::cout << at.x << ' ' << at.y << '\n';
  }
  return 0;
}

int Size(char** argv) {
  SDL_Surface* loaded = IMG_Load(argv[2]);
  if (loaded == nullptr) {
    std::cerr << argv[2] << ": " << IMG_GetError() << '\n';
    return 1;
  }
  std::cout << loaded->w << ' ' << loaded->h << '\n';
  SDL_FreeSurface(loaded);
  return 0;
}

/// Sizes on the logical screen at start, when no navigation button is enlarged.
int Controls() {
  const auto session = Started();
  for (const wp::Component* button :
       session->runtime().scene().Instances(wp::Button::StaticClass())) {
    const wp::GameObject& object = button->gameObject();
    if (const auto rect = wp::UiLayout::RectOf(object)) {
      std::cout << rect->size.x << ' ' << rect->size.y << ' ' << object.Path() << '\n';
    }
  }
  return 0;
}

int Pixel(char** argv) {
  SDL_Surface* loaded = IMG_Load(argv[2]);
  if (loaded == nullptr) {
    std::cerr << argv[2] << ": " << IMG_GetError() << '\n';
    return 1;
  }
  const int x = std::stoi(argv[3]);
  const int y = std::stoi(argv[4]);
  if (x < 0 || y < 0 || x >= loaded->w || y >= loaded->h) {
    std::cerr << argv[2] << ": " << x << ' ' << y << " is outside its " << loaded->w << 'x'
              << loaded->h << '\n';
    SDL_FreeSurface(loaded);
    return 1;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* row =
      static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
  const Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  std::cout << int{p[0]} << ' ' << int{p[1]} << ' ' << int{p[2]} << '\n';
  SDL_FreeSurface(rgba);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "point") return Points(argc, argv);
  if (mode == "controls" && argc == 2) return Controls();
  if (mode == "pixel" && argc == 5) return Pixel(argv);
  if (mode == "size" && argc == 3) return Size(argv);
  std::cerr
      << "usage: wanderpet_window_probe point PATH... | controls | pixel PNG X Y | size PNG\n";
  return 2;
}
