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
  paintedUi_.reserve(1024);
}

void FrameDrawer::Draw(Runtime& runtime) {
  (void)Prepare(runtime);
  Paint();
}

FrameDrawer::Look FrameDrawer::LookNow() const {
  return Look{grid_, images_.made(), texts_.made()};
}

bool FrameDrawer::Prepare(Runtime& runtime) {
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  grid_ = PixelGrid{std::min(scaleX, scaleY)};
  grid_.screen = grid_.Snap(0, 0, UiLayout::kScreenSize.x, UiLayout::kScreenSize.y);
  // A splash over everything leaves no world to draw.
  worldShown_ = !ui_.Prepare(runtime.scene(), grid_);
  if (worldShown_) {
    world_.Prepare(runtime.scene(), UiLayout::kScreenSize, grid_);
  } else {
    world_.Skip();
  }
  if (!painted_) return true;
  const Look now = LookNow();
  const Look& then = *painted_;
  const SDL_Rect& a = now.grid.screen;
  const SDL_Rect& b = then.grid.screen;
  const bool sameOutput =
      now.grid.scale == then.grid.scale && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  // Anything made since was made to be drawn.
  const bool nothingMade = now.pictures == then.pictures && now.texts == then.texts;
  return !(sameOutput && nothingMade && ui_.commands() == paintedUi_ &&
           world_.LooksAsPresented(grid_));
}

void FrameDrawer::Paint() {
  // The letterbox bars; the world's background then fills the logical screen.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (worldShown_) world_.Draw(grid_);
  ui_.Draw(grid_);
  painted_ = LookNow();
  paintedUi_ = ui_.commands();
  world_.Presented();

  world_.EndFrame();
  images_.EndFrame();
  texts_.EndFrame();
  feeds_.EndFrame();
}

}  // namespace wp::sdl
