#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/PicturePainter.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/RendererKind.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/TintedCopies.h"
#include "engine/widgets/UiLayout.h"
#include "engine/widgets/WidgetLook.h"

namespace wp::sdl {

/// The UI part of a frame, over the world: every live UI element in tree order, each one's drawn
/// widgets in the order of its components (WidgetLook::drawUi), faded by the fade groups above
/// it. What a widget that hides everything below it covers (a splash) is not drawn at all.
///
/// The widgets draw on this pass as their canvas: what they draw is noted first, on whole
/// output pixels, and painted after, so a frame can be told from the one before.
class UiPass final : private UiCanvas {
 public:
  /// One thing to paint, as placed on the output pixels.
  struct Command {
    enum class Kind : std::uint8_t { kFill, kPicture, kText };
    Kind kind = Kind::kFill;
    SDL_Rect pixels{};
    SDL_Color colour{};
    const void* what = nullptr;   ///< the ImageCache::Picture or TextCache::Text painted
    const void* owner = nullptr;  ///< the object whose fill or picture it is
    std::uint64_t serial = 0;     ///< of what is painted: the same address may be made anew
    /// On the CPU, `what` with the colour's red, green and blue in its pixels (TintedCopies),
    /// and its opaque pieces' texture; copied without modulation. Not part of what is painted.
    SDL_Texture* tinted = nullptr;
    SDL_Texture* tintedOpaque = nullptr;
    bool operator==(const Command& other) const;
  };

  UiPass(SDL_Renderer* renderer, ImageCache& images, TextCache& texts)
      : images_(&images),
        texts_(&texts),
        painter_(renderer, images),
        cpu_(DrawsOnCpu(renderer)),
        tinted_(renderer) {
    nodes_.reserve(512);
    commands_.reserve(1024);
    covers_.reserve(64);
    coverCommands_.reserve(64);
  }

  /// Lays out the live elements of `scene` and notes what their widgets draw; true when one of
  /// them hides the world.
  bool Prepare(Scene& scene, const PixelGrid& grid);
  /// Paints what Prepare noted.
  void Draw(const PixelGrid& grid);
  /// What Prepare noted.
  [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }
  /// Notes every call it paints with in `recorder` from now on; none stops.
  void Record(DrawRecorder* recorder) { painter_.Record(recorder); }

 private:
  [[nodiscard]] bool HidesBelow(const UiNode& node);
  /// Notes the largest opaque rectangle of each command large enough to hide others (CPU).
  void FindCovers();
  /// The covers of the commands after `command`: what they paint over.
  [[nodiscard]] std::span<const SDL_Rect> CoversAfter(std::size_t command) const;
  void Fill(Vec2 at, Vec2 size, Color colour, const GameObject* owner) override;
  void Picture(const Sprite& picture, Vec2 at, Vec2 size, Color tint,
               const GameObject* owner) override;
  [[nodiscard]] bool Opaque(const Sprite* picture, Vec2 at, Vec2 size, Color tint) override;
  void Text(const std::string& text, const TextStyle& style, const ScreenRect& rect,
            Color colour) override;

  ImageCache* images_;
  TextCache* texts_;
  PicturePainter painter_;
  bool cpu_;  ///< DrawsOnCpu: tinted copies and covers
  TintedCopies tinted_;
  const PixelGrid* grid_ = nullptr;  ///< while Prepare runs
  std::vector<UiNode> nodes_;
  std::vector<Command> commands_;
  /// Rectangles that commands paint opaque, every pixel overwritten, and whose they are, in
  /// drawing order (FindCovers).
  std::vector<SDL_Rect> covers_;
  std::vector<std::size_t> coverCommands_;
};

}  // namespace wp::sdl
