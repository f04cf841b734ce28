// What the window tests need to know that the window does not say: where a button is on the
// logical screen, and the colour of a pixel in a screenshot.
//
//   wanderpet_window_probe point PATH...   prints the centre "X Y" of each UI object at start
//                                           (of a world object, where it shows)
//   wanderpet_window_probe piece P R S [D]  prints "X Y" on the logical screen of the centre of a
//                                           piece of trash's picture at position P, rotation R
//                                           and scale S (as watched: JSON lists) on the AR
//                                           screen, or the
//                                           point D px right of its drawn outline (and so
//                                           within 2 px above and below it)
//   wanderpet_window_probe controls        prints "W H PATH" of every button, shown or not
//   wanderpet_window_probe pixel PNG X Y   prints "R G B" of that pixel
//   wanderpet_window_probe size PNG        prints "WIDTH HEIGHT"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenHull.h"
#include "engine/widgets/SpriteRenderer.h"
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

int Piece(int argc, char** argv) {
  const auto session = Started();
  wp::Runtime& rt = session->runtime();
  const wp::Ref<game::GameLogic> logic = rt.FindComponent<game::GameLogic>();
  logic->gameState = game::ScreenState::kAR;
  logic->arToggle = true;
  rt.Step(1.0F / 60);  // the camera view's camera is the live one
  const auto numbers = [](const char* text) {
    return nlohmann::json::parse(text).get<std::vector<float>>();
  };
  const std::vector<float> p = numbers(argv[2]);
  const std::vector<float> r = numbers(argv[3]);
  const std::vector<float> s = numbers(argv[4]);
  const wp::ObjectRef piece = rt.CreateObject("Probe");
  piece->SetPosition({p.at(0), p.at(1), p.at(2)});
  piece->SetRotation(wp::Quat(r.at(3), r.at(0), r.at(1), r.at(2)));
  piece->SetLocalScale({s.at(0), s.at(1), s.at(2)});
  const wp::Vec2 half =
      rt.scene().FindObject("Trash/Piece", true)->GetComponent<wp::SpriteRenderer>()->size * 0.5F;
  const wp::TapPicker picker(rt, wp::UiLayout::kScreenSize);
  std::array<wp::Vec2, wp::ScreenHull::kPoints> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const wp::Vec3 local((i & 1U) != 0 ? half.x : -half.x, (i & 2U) != 0 ? half.y : -half.y, 0);
    corners[i] = *picker.Project(wp::Vec3(piece->LocalToWorld() * glm::vec4(local, 1)));
  }
  const wp::ScreenHull outline(corners);
  wp::Vec2 at = *picker.Project(piece->position());
  if (argc == 6) {
    // A window pixel may be two of the screen's: the point keeps its distance a little above
    // and below too, and the test rounds its x away from the piece.
    const float distance = std::stof(argv[5]);
    const auto nearest = [&outline](wp::Vec2 point) {
      float d = outline.Distance(point);
      for (const float dy : {-2.0F, -1.0F, 1.0F, 2.0F}) {
        d = std::min(d, outline.Distance(point + wp::Vec2(0, dy)));
      }
      return d;
    };
    while (nearest(at) < distance) at.x += 0.125F;
  }
  std::cout << at.x << ' ' << at.y << '\n';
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
  if (mode == "piece" && (argc == 5 || argc == 6)) return Piece(argc, argv);
  if (mode == "controls" && argc == 2) return Controls();
  if (mode == "pixel" && argc == 5) return Pixel(argv);
  if (mode == "size" && argc == 3) return Size(argv);
  std::cerr
      << "usage: wanderpet_window_probe point PATH... | piece P R S [D] | controls | pixel PNG X Y"
         " | size PNG\n";
  return 2;
}
