#pragma once

#include <SDL.h>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"

namespace wp::sdl {

/// The UI part of a frame, over the world: every live UI element in tree order, each one's
/// image, then its bar, then its label, faded by the fade groups above it.
class UiPass {
 public:
  UiPass(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
      : renderer_(renderer), images_(&images), texts_(&texts) {}

  /// `outputScale` is output pixels per logical pixel, the size at which art and text are made.
  void Draw(Scene& scene, float outputScale);

  /// How much darker a held button is drawn, and how faint one that takes no presses.
  static constexpr float kHeldShade = 0.72F;
  static constexpr float kDisabledAlpha = 0.5F;

 private:
  void DrawImage(const UiNode& node, const Image& image, const Button* button, float outputScale);
  void DrawBar(const UiNode& node, const Bar& bar);
  void DrawLabel(const UiNode& node, const TextLabel& label, float outputScale);
  void Fill(const SDL_FRect& rect, SDL_Color colour);

  SDL_Renderer* renderer_;
  ImageCache* images_;
  TextCache* texts_;
};

}  // namespace wp::sdl
