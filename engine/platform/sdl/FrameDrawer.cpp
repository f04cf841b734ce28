#include "engine/platform/sdl/FrameDrawer.h"

#include <utility>

#include "engine/widgets/UiLayout.h"

namespace wp::sdl {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::filesystem::path assets, std::string fontFile)
    : renderer_(renderer),
      images_(renderer, std::move(assets)),
      texts_(renderer, std::move(fontFile)),
      feeds_(renderer),
      world_(renderer, images_, feeds_),
      ui_(renderer, images_, texts_) {}

void FrameDrawer::Draw(Runtime& runtime) {
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const float outputScale = std::min(scaleX, scaleY);

  // The letterbox bars; the world's background then fills the logical screen.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  world_.Draw(runtime.scene(), UiLayout::kScreenSize, outputScale);
  ui_.Draw(runtime.scene(), outputScale);

  images_.EndFrame();
  texts_.EndFrame();
  feeds_.EndFrame();
}

}  // namespace wp::sdl
