/*
 * Runs one frame through the world and UI passes, which share the picture cache. The UI is
 * prepared first because its answer decides whether the world is drawn, yet it is painted last to
 * lie on top. The caches are declared before the passes that use them, so they are built first and
 * destroyed last.
 */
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
      ui_(renderer, images_, texts_) {
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(UiLayout::kScreenSize.x),
                           static_cast<int>(UiLayout::kScreenSize.y));
}

void FrameDrawer::Draw(Runtime& runtime) {
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The smaller scale is the one at which the logical screen fits both ways; an output of 540 ×
  // 960 gives 0.5.
  PixelGrid grid{std::min(scaleX, scaleY)};
  grid.screen = grid.Snap(0, 0, UiLayout::kScreenSize.x, UiLayout::kScreenSize.y);

  // The letterbox bars; the world's background then fills the logical screen.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // A splash over everything leaves no world to draw.
  if (!ui_.Prepare(runtime.scene(), grid))
    world_.Draw(runtime.scene(), UiLayout::kScreenSize, grid);
  ui_.Draw(grid);

  // Ending the frame may destroy cached textures, so it waits until both passes have drawn.
  world_.EndFrame();
  images_.EndFrame();
  texts_.EndFrame();
  feeds_.EndFrame();
}

}  // namespace wp::sdl
