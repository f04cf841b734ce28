#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/FeedTextures.h"
#include "engine/platform/sdl/ImageCache.h"
#include "engine/platform/sdl/PicturePainter.h"
#include "engine/platform/sdl/PixelGrid.h"
#include "engine/platform/sdl/QuadPainter.h"
#include "engine/platform/sdl/RedrawRegion.h"
#include "engine/platform/sdl/TurnedQuadCache.h"
#include "engine/platform/sdl/WorldView.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/WidgetLook.h"

namespace wp::sdl {

/// The world part of a frame: the quad of every live world widget (WidgetLook::worldQuad)
/// through the scene's camera, far to near (on equal depth by the quads' order, then by tree
/// order), after the camera's background.
/// Whatever lies behind an opaque quad that fills the screen (the camera feed) is not drawn,
/// and a world that looks as it did last frame is copied from then. The first translucent
/// one-colour quad in front of that feed which also fills the screen (the tint over the camera
/// view, behind the pet) is folded into what it covers instead of blended over the whole
/// screen: the camera image is drawn as if seen through it, the quads between take its colour
/// as their tint, and those in front of it are drawn as they are.
class WorldPass {
 public:
  WorldPass(SDL_Renderer* renderer, ImageCache& images, FeedTextures& feeds);
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;
  ~WorldPass();

  /// Finds what the world of `scene` shows on the logical screen of size `screen`.
  void Prepare(Scene& scene, Vec2 screen, const PixelGrid& grid);
  /// No world this frame (the UI hides it).
  void Skip();
  /// Draws what Prepare found.
  void Draw(const PixelGrid& grid);
  /// The colour of the fill that the world would draw first over all of the screen (under the
  /// camera's image seen through the tint, on a GPU, where the platform writes that image):
  /// a screen cleared to it spares drawing the fill, through DrawOnGround. None otherwise.
  [[nodiscard]] std::optional<SDL_Color> Ground() const;
  /// Draw, on a screen just cleared to Ground().
  void DrawOnGround(const PixelGrid& grid);
  /// Draws what Prepare found on the current target, within the grid's clip, with no copy of
  /// a world kept from before: a frame repainted in part.
  void DrawInPlace(const PixelGrid& grid);
  /// Adds to `region` where what Prepare found differs from the frame last presented.
  void AddChanges(RedrawRegion& region, const PixelGrid& grid) const;
  /// A feed shows: the world changes with each of its images.
  [[nodiscard]] bool live() const { return live_; }
  /// Whether what Prepare found looks as the frame last presented did: the same pictures and
  /// colours, no corner moved by more than half an output pixel, no new image in a feed.
  [[nodiscard]] bool LooksAsPresented(const PixelGrid& grid) const;
  /// What Prepare found is on the screen now.
  void Presented() { presentedKeys_ = keys_; }
  /// Call once a frame, after drawing.
  void EndFrame() { turned_.EndFrame(); }
  /// Notes every call it draws with in `recorder` from now on; none stops.
  void Record(DrawRecorder* recorder);

 private:
  /// A quad to draw: a world widget's, its corners on the screen and what it shows.
  struct Item {
    float depth = 0;
    int sequence = 0;
    const Component* widget = nullptr;  ///< none once it turned out to show nothing
    WorldQuad quad;
    QuadPainter::Corners corners{};
    SDL_Color colour{};
    const ImageCache::Picture* picture = nullptr;
    SDL_Texture* feed = nullptr;
  };

  /// What a drawn quad looks like, to tell whether a frame's world is last frame's.
  struct Key {
    const void* picture = nullptr;
    const void* texture = nullptr;
    QuadPainter::Corners corners{};
    SDL_Color colour{};
    std::uint64_t serial = 0;  ///< a feed's image
    std::uint64_t made = 0;    ///< the picture's serial: the same address may be made anew
    bool operator==(const Key& other) const;
    /// The same but for corners within `tolerance` logical pixels.
    [[nodiscard]] bool Near(const Key& other, float tolerance) const;
  };

  void Collect(Scene& scene, const GameObject& object);
  bool MakeTarget(const PixelGrid& grid);
  /// The items from `first` to before `end`, over `background` when it is not transparent.
  void DrawItems(const WorldView& view, const PixelGrid& grid, std::size_t first, std::size_t end,
                 SDL_Color background);
  /// Projects the item and finds what it shows; false when there is nothing to draw.
  bool Resolve(const WorldView& view, Item& item, Vec2 screen, const PixelGrid& grid);
  [[nodiscard]] static bool Covers(const Item& item, Vec2 screen);
  /// Whether the item is a translucent one-colour layer over the whole screen; its colour.
  [[nodiscard]] static std::optional<SDL_Color> Veil(const Item& item, Vec2 screen);
  /// The veil's part of what the camera image shows through it.
  [[nodiscard]] SDL_Color VeilShown() const;
  /// Finds the first veil in front of a covering feed and folds it into the items it covers.
  void FoldVeil();
  /// The camera image drawn as seen through the veil, where the veil is not in its pixels
  /// already: the veil's colour, then the image added at the part of its brightness the veil
  /// lets through (a GPU's blend, free there).
  void DrawFeedThroughVeil(const Item& item, const SDL_FRect& part, const PixelGrid& grid);
  void DrawItem(const WorldView& view, const Item& item, const PixelGrid& grid);

  SDL_Renderer* renderer_;
  ImageCache* images_;
  FeedTextures* feeds_;
  QuadPainter quads_;
  PicturePainter pictures_;
  TurnedQuadCache turned_;
  std::vector<Item> items_;
  const Camera* camera_ = nullptr;
  Vec2 screen_{0, 0};
  std::size_t first_ = 0;          ///< the first item drawn: the last that hides all behind it
  std::optional<SDL_Color> veil_;  ///< a veil folded into the items, not drawn itself
  SDL_Color fill_{};               ///< the background, when nothing hides it
  bool live_ = false;              ///< a feed shows: drawn anew every time
  bool onGround_ = false;          ///< the screen is cleared to Ground(): no fill under the feed
  std::vector<Key> keys_;
  /// The items behind the first feed (all when none shows), and their keys: what target_ keeps.
  std::size_t behind_ = 0;
  std::vector<Key> behindKeys_;
  std::vector<Key> lastKeys_;  ///< of the world kept in target_
  std::vector<Key> presentedKeys_;
  /// A still world is kept in `target_` (DrawsOnCpu): a GPU draws it again for less than the
  /// switch of targets costs.
  bool keepsWorld_;
  SDL_Texture* target_ = nullptr;  ///< last frame's world, at output size
  SDL_Rect targetSize_{};
  std::uint64_t madeBefore_ = 0;
  DrawRecorder* recorder_ = nullptr;
};

}  // namespace wp::sdl
