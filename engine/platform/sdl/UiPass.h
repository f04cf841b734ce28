#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/PicturePainter.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"

namespace wp::sdl {

/// The UI part of a frame, over the world: every live UI element in tree order, each one's
/// image, then its bar, then its label, faded by the fade groups above it. What an opaque
/// element covering the whole screen hides (a splash) is not drawn at all.
class UiPass {
 public:
  UiPass(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
      : renderer_(renderer), images_(&images), texts_(&texts), painter_(renderer, images) {
    nodes_.reserve(512);
  }

  /// Lays out the live elements of `scene`; true when one of them hides the world.
  bool Prepare(Scene& scene, const PixelGrid& grid);
  /// Draws what Prepare laid out.
  void Draw(const PixelGrid& grid);

  /// How much darker a held button is drawn, and how faint one that takes no presses.
  static constexpr float kHeldShade = 0.72F;
  static constexpr float kDisabledAlpha = 0.5F;

 private:
  /// The image's colour as drawn: faded, held or disabled.
  [[nodiscard]] static SDL_Color ImageTint(const UiNode& node, const Image& image);
  [[nodiscard]] bool CoversScreen(const UiNode& node, const PixelGrid& grid);
  void DrawImage(const UiNode& node, const Image& image, const PixelGrid& grid);
  void DrawBar(const UiNode& node, const Bar& bar, const PixelGrid& grid);
  void DrawLabel(const UiNode& node, const TextLabel& label, const PixelGrid& grid);

  SDL_Renderer* renderer_;
  ImageCache* images_;
  TextCache* texts_;
  PicturePainter painter_;
  std::vector<UiNode> nodes_;
  std::size_t first_ = 0;  ///< the first element drawn: the last one that covers the screen
};

}  // namespace wp::sdl
