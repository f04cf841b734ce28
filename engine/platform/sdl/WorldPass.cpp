/*
 * Turns the scene's world widgets into a depth-sorted list of screen quads and draws the visible
 * part. Prepare runs first each frame, or Skip in its place: it fills the items, picks the camera
 * and works out the first visible item, the folded veil and the keys, all of which the drawing
 * methods read. An item that shows nothing loses its widget pointer but keeps its place, so
 * indices stay valid. Keys are compared exactly to reuse the kept texture, and within half a pixel
 * to judge the presented frame. Items and the camera point into the scene, which must outlive the
 * drawing.
 */
#include "engine/platform/sdl/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/sdl/CoverCrop.h"
#include "engine/platform/sdl/SdlColor.h"
#include "engine/widgets/DrawnWidgets.h"

namespace wp::sdl {
namespace {

// Takes corners 0 and 2 as opposite ends of an upright rectangle, so callers check IsSquare first;
// for a turned quad the size would be wrong.
SDL_Rect SnapQuad(const PixelGrid& grid, const QuadPainter::Corners& c) {
  return grid.Snap(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

/// The output pixels a quad's corners may touch: a pixel more each way for the edge a turned
/// quad blends, and for rounding.
SDL_Rect Around(const PixelGrid& grid, const QuadPainter::Corners& corners) {
  // On a turned quad any corner may be the outermost, so all of them are measured.
  Vec2 lo(corners[0]);
  Vec2 hi(corners[0]);
  for (const Vec3& c : corners) {
    lo = glm::min(lo, Vec2(c));
    hi = glm::max(hi, Vec2(c));
  }
  const SDL_Rect r = grid.Snap(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  // A snapped 20x20 at (10, 10) becomes 22x22 at (9, 9).
  return SDL_Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

}  // namespace

WorldPass::~WorldPass() {
  // The pass must be destroyed before its renderer, because SDL_DestroyRenderer frees the
  // renderer's textures as well.
  if (target_ != nullptr) SDL_DestroyTexture(target_);
}

bool WorldPass::Key::operator==(const Key& o) const {
  const auto same = [](SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (corners[i] != o.corners[i]) return false;
  }
  return picture == o.picture && texture == o.texture && same(colour, o.colour) &&
         serial == o.serial && made == o.made;
}

bool WorldPass::Key::Near(const Key& o, float tolerance) const {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 d = glm::abs(corners[i] - o.corners[i]);
    if (d.x > tolerance || d.y > tolerance) return false;
  }
  // Borrowing this key's corners leaves the exact comparison to judge everything else, so a field
  // added to operator== counts here too.
  Key moved = o;
  moved.corners = corners;
  return *this == moved;
}

WorldPass::WorldPass(SDL_Renderer* renderer, ImageCache& images, FeedTextures& feeds)
    : renderer_(renderer),
      images_(&images),
      feeds_(&feeds),
      quads_(renderer),
      pictures_(renderer, images),
      turned_(renderer, quads_),
      keepsWorld_(DrawsOnCpu(renderer)) {
  items_.reserve(256);
  keys_.reserve(256);
  lastKeys_.reserve(256);
  presentedKeys_.reserve(256);
  behindKeys_.reserve(256);
}

void WorldPass::Record(DrawRecorder* recorder) {
  // Kept here as well as in the painters, for the one copy that Draw makes itself.
  recorder_ = recorder;
  quads_.Record(recorder);
  pictures_.Record(recorder);
  turned_.Record(recorder);
}

// Walks the tree parent first, so the sequence numbers follow tree order and the first camera met
// is the one used. An inactive object or a template hides its whole subtree, cameras included.
void WorldPass::Collect(Scene& scene, const GameObject& object) {
  if (!object.activeSelf() || object.isTemplate()) return;
  if (camera_ == nullptr) camera_ = object.GetComponent<Camera>().TryGetT();
  ForEachDrawnWidget(object, [this](const Component& widget, const WidgetLook& look) {
    Item item;
    if (look.worldQuad == nullptr || !look.worldQuad(widget, item.quad)) return;
    item.colour = ToSdl(item.quad.colour);
    if (item.colour.a == 0) return;
    item.sequence = static_cast<int>(items_.size());
    item.widget = &widget;
    items_.push_back(item);
  });
  for (const Id child : object.children()) {
    if (const GameObject* c = scene.TryObject(child)) Collect(scene, *c);
  }
}

// Must succeed before an item's corners, feed or picture are read. A feed takes precedence over a
// picture, and a quad with neither is still drawn, as its plain colour.
bool WorldPass::Resolve(const WorldView& view, Item& item, Vec2 screen, const PixelGrid& grid) {
  const glm::mat4 toWorld = item.widget->gameObject().LocalToWorld();
  if (!QuadPainter::Project(view, toWorld, item.quad.size, screen, item.corners)) return false;
  if (item.quad.feed != nullptr) {
    // A streamed image (the camera feed) is opaque; until its first frame there is nothing.
    item.feed = feeds_->Get(*item.quad.feed);
    return item.feed != nullptr;
  }
  if (item.quad.picture == nullptr) return true;  // the colour alone
  // A square quad's picture is made at the pixels it lands on; a turned one's at its size.
  const std::string& path = item.quad.picture->path;
  if (QuadPainter::IsSquare(item.corners)) {
    const SDL_Rect pixels = SnapQuad(grid, item.corners);
    item.picture = images_->Get(path, pixels.w, pixels.h);
  } else {
    const Vec2 pixels = QuadPainter::PixelSize(item.corners, grid.scale);
    // Rounded up so that the picture is not made smaller than its quad: 40.2 pixels ask for 41.
    item.picture = images_->Get(path, static_cast<int>(std::ceil(pixels.x)),
                                static_cast<int>(std::ceil(pixels.y)));
  }
  return item.picture != nullptr;
}

// Errs towards false: an item wrongly taken as covering would make everything behind it vanish,
// while one missed costs only extra drawing.
bool WorldPass::Covers(const Item& item, Vec2 screen) {
  const QuadPainter::Corners& c = item.corners;
  if (item.colour.a != 255 || !QuadPainter::IsSquare(c)) return false;
  if (c[0].x > 0 || c[0].y > 0 || c[2].x < screen.x || c[2].y < screen.y) return false;
  return item.feed != nullptr || item.picture == nullptr || item.picture->opaque;
}

std::optional<SDL_Color> WorldPass::Veil(const Item& item, Vec2 screen) {
  const QuadPainter::Corners& c = item.corners;
  if (!QuadPainter::IsSquare(c) || c[0].x > 0 || c[0].y > 0 || c[2].x < screen.x ||
      c[2].y < screen.y) {
    return std::nullopt;
  }
  // The alpha is returned as it is, even when opaque; FoldVeil does the test for translucency.
  if (item.picture == nullptr) return item.colour;
  if (!item.picture->solid) return std::nullopt;
  return Times(item.picture->solidColor, item.colour);
}

void WorldPass::FoldVeil() {
  veil_.reset();
  if (first_ >= items_.size() || items_[first_].feed == nullptr ||
      !QuadPainter::IsSquare(items_[first_].corners)) {
    return;
  }
  // The nearest veil to the feed: what lies in front of it (the pet) is drawn as it is.
  std::size_t at = first_ + 1;
  std::optional<SDL_Color> veil;
  for (; at < items_.size(); ++at) {
    if (items_[at].widget == nullptr) continue;
    veil = Veil(items_[at], screen_);
    if (veil && veil->a != 255) break;
  }
  // No veil found: veil_ stays empty and no colour has been touched.
  if (at == items_.size()) return;
  veil_ = veil;
  // From here the veil is drawn only through the colours of what it covers, so it must not be
  // drawn as an item too.
  items_[at].widget = nullptr;
  // A quad between takes the veil as a tint: white becomes what white shows through it.
  const auto through = [&](Uint8 colour) {
    // For a black veil of alpha 128, 255 - 128 * 255 / 255 gives 127, just what white shows under
    // it. A white veil gives 255 and leaves the tint white. Multiplying by the tint matches a real
    // blend for white quads, and for any quad where the veil's channel is 0.
    return Channel(
        (255.0F - static_cast<float>(veil->a) * (255.0F - static_cast<float>(colour)) / 255.0F) /
        255.0F);
  };
  // Alpha 255 leaves each quad's own translucency alone.
  const SDL_Color tint{through(veil->r), through(veil->g), through(veil->b), 255};
  for (std::size_t i = first_ + 1; i < at; ++i) {
    if (items_[i].widget != nullptr) items_[i].colour = Times(items_[i].colour, tint);
  }
}

// Needs veil_ to be set. Each channel is scaled by the veil's alpha: (200, 100, 0) at alpha 128
// gives about (100, 50, 0).
SDL_Color WorldPass::VeilShown() const {
  const SDL_Color veil = *veil_;
  const auto shown = [&](Uint8 channel) {
    return Channel(static_cast<float>(channel) / 255.0F * static_cast<float>(veil.a) / 255.0F);
  };
  return SDL_Color{shown(veil.r), shown(veil.g), shown(veil.b), 255};
}

std::optional<SDL_Color> WorldPass::Ground() const {
  if (keepsWorld_ || camera_ == nullptr || !veil_ || first_ >= items_.size()) return std::nullopt;
  // The feed has to cover the screen, since a clear reaches every pixel. The colour comes from
  // VeilShown, as the fill in DrawFeedThroughVeil does, so leaving that fill out changes nothing
  // visible.
  const Item& item = items_[first_];
  // Such an image is never copied through the veil (FeedTextures::Upload): it lies on its fill.
  if (item.widget == nullptr || item.feed == nullptr || (*item.quad.feed)->source == nullptr ||
      !Covers(item, screen_)) {
    return std::nullopt;
  }
  return VeilShown();
}

void WorldPass::DrawOnGround(const PixelGrid& grid) {
  // Raised for this one Draw only, so that a later DrawInPlace lays its fill again.
  onGround_ = true;
  Draw(grid);
  onGround_ = false;
}

void WorldPass::DrawFeedThroughVeil(const Item& item, const SDL_FRect& part,
                                    const PixelGrid& grid) {
  const SDL_Color veil = *veil_;
  // Fill and image together make an ordinary blend. With a white veil of alpha 51 the fill is 51
  // and 0.8 of the image is kept: a white pixel adds 204 and reaches exactly 255, so the sum does
  // not overflow.
  const float kept = 1.0F - static_cast<float>(veil.a) / 255.0F;
  const auto let = [&](Uint8 channel) {
    return Channel(static_cast<float>(channel) / 255.0F * kept);
  };
  const SDL_Rect pixels = SnapQuad(grid, item.corners);
  if (!onGround_) pictures_.Fill(grid, pixels, VeilShown());
  SDL_SetTextureBlendMode(item.feed, SDL_BLENDMODE_ADD);
  SDL_SetTextureColorMod(item.feed, let(item.colour.r), let(item.colour.g), let(item.colour.b));
  // Blend mode and modulation stay on an SDL texture between draws, so each is set here; a
  // leftover alpha would dim the added image.
  SDL_SetTextureAlphaMod(item.feed, 255);
  pictures_.Scale(item.feed, part, grid, pixels);
}

void WorldPass::Skip() {
  items_.clear();
  keys_.clear();
  // Without a camera the drawing methods return at once. The presented keys stay, so AddChanges
  // still sees that the old quads have gone.
  camera_ = nullptr;
}

bool WorldPass::LooksAsPresented(const PixelGrid& grid) const {
  if (keys_.size() != presentedKeys_.size()) return false;
  // At scale 2 this is 0.25 logical pixels. Slow drift is not lost, because the comparison is with
  // the presented frame: steps of 0.2 at scale 1 pass twice and are noticed at 0.6.
  const float halfPixel = 0.5F / grid.scale;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (!keys_[i].Near(presentedKeys_[i], halfPixel)) return false;
  }
  return true;
}

void WorldPass::Prepare(Scene& scene, Vec2 screen, const PixelGrid& grid) {
  items_.clear();
  keys_.clear();
  camera_ = nullptr;
  screen_ = screen;
  for (const Id root : scene.roots()) {
    if (const GameObject* o = scene.TryObject(root)) Collect(scene, *o);
  }
  if (camera_ == nullptr) return;  // no camera sees the world: the UI alone is drawn

  const WorldView view(*camera_, screen);
  // One depth for each quad, taken at its object's position, so a tilted quad is sorted as a
  // whole.
  for (Item& item : items_) item.depth = view.Depth(item.widget->gameObject().position());
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.quad.order != b.quad.order) return a.quad.order < b.quad.order;
    // The sequence breaks the last ties. std::sort is not stable, and equal quads that changed
    // places between frames would make an unchanged world look different.
    return a.sequence < b.sequence;
  });
  // Nearest first, to find the last quad that hides everything behind it.
  first_ = 0;
  bool covered = false;
  // Stopping at the covering item leaves those behind it unresolved, which spares making their
  // pictures; nothing before first_ may be drawn. The loop's form also copes with an empty list.
  for (std::size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (!Resolve(view, item, screen, grid)) {
      item.widget = nullptr;
    } else if (Covers(item, screen)) {
      first_ = i;
      covered = true;
      break;
    }
  }
  // Needs the resolved items and first_, and has to run before the keys are built so that they
  // hold the tinted colours.
  FoldVeil();
  const SDL_Color background = ToSdl(camera_->background);
  // Alpha 0 tells DrawItems to lay no fill. Otherwise the camera's background is made opaque,
  // whatever its own alpha.
  fill_ =
      covered ? SDL_Color{0, 0, 0, 0} : SDL_Color{background.r, background.g, background.b, 255};
  // Added even when covered, so the key list is never empty while there is a camera, and a change
  // of background counts as a change.
  keys_.push_back(Key{nullptr, nullptr, {}, fill_});
  live_ = false;
  // Stands when no feed shows: then the whole world can be kept.
  behind_ = items_.size();
  for (std::size_t i = first_; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.widget == nullptr) continue;
    if (item.feed != nullptr && !live_) {
      // Only the first feed sets this split. The keys gathered so far describe exactly what is
      // drawn before it.
      behind_ = i;
      behindKeys_.assign(keys_.begin(), keys_.end());
    }
    live_ = live_ || item.feed != nullptr;
    const void* texture = item.picture != nullptr ? item.picture->texture : item.feed;
    const std::uint64_t serial = item.feed != nullptr ? (*item.quad.feed)->serial : 0;
    const std::uint64_t made = item.picture != nullptr ? item.picture->serial : 0;
    keys_.push_back(Key{item.picture, texture, item.corners, item.colour, serial, made});
  }
  // The feed's own key does not hold the veil's colour, so without this one a changed veil over an
  // unchanged image would go unnoticed.
  if (veil_) keys_.push_back(Key{nullptr, nullptr, {}, *veil_});  // no longer an item of its own
}

void WorldPass::Draw(const PixelGrid& grid) {
  if (camera_ == nullptr) return;  // no camera sees the world: the UI alone is drawn
  const WorldView view(*camera_, screen_);
  // A world that looks as it did last frame is copied from then: one plain copy in place of
  // a blend a layer. A camera image changes every frame, so with one only what lies behind it
  // is kept, and the rest drawn anew over the copy.
  const std::vector<Key>& keys = live_ ? behindKeys_ : keys_;
  // With a feed as the first item drawn, nothing lies behind it and there is nothing to keep.
  const bool worth = keepsWorld_ && behind_ > first_;
  const bool same = target_ != nullptr && images_->made() == madeBefore_ && keys == lastKeys_;
  if (!same && worth && MakeTarget(grid)) {
    SDL_SetRenderTarget(renderer_, target_);
    // The screen's scale does not carry over to a texture target, so it is set again here.
    SDL_RenderSetScale(renderer_, grid.scale, grid.scale);
    DrawItems(view, grid, first_, behind_, fill_);
    // Goes back to the default target, not to whichever was set before, so Draw has to be called
    // with the screen as target.
    SDL_SetRenderTarget(renderer_, nullptr);
    lastKeys_ = keys;
    madeBefore_ = images_->made();
  } else if (!same) {
    // The current keys hold at least the background's, so an empty list cannot match and the next
    // Draw will not copy a stale texture.
    lastKeys_.clear();  // nothing kept
    if (!worth && target_ != nullptr) {
      SDL_DestroyTexture(target_);
      target_ = nullptr;
    }
    // Also reached when the target could not be created: the world is then drawn straight to the
    // screen.
    DrawItems(view, grid, first_, items_.size(), fill_);
    return;
  }
  const SDL_FRect rect = grid.Logical(grid.screen);
  SDL_RenderCopyF(renderer_, target_, nullptr, &rect);
  if (recorder_ != nullptr) recorder_->Copy(renderer_, target_, nullptr, rect);
  // The transparent background keeps the copy from being painted over. Without a feed behind_ is
  // the item count, and this draws nothing.
  DrawItems(view, grid, behind_, items_.size(), SDL_Color{0, 0, 0, 0});
}

void WorldPass::DrawInPlace(const PixelGrid& grid) {
  if (camera_ == nullptr) return;
  // Leaves target_ and lastKeys_ alone, so the kept world is still good for the next Draw.
  DrawItems(WorldView(*camera_, screen_), grid, first_, items_.size(), fill_);
}

void WorldPass::AddChanges(RedrawRegion& region, const PixelGrid& grid) const {
  const float halfPixel = 0.5F / grid.scale;
  region.AddChanges(
      keys_, presentedKeys_, [&](const Key& a, const Key& b) { return a.Near(b, halfPixel); },
      [&](const Key& k) {
        // The background has no corners: it is everywhere.
        return k.corners == QuadPainter::Corners{} ? grid.screen : Around(grid, k.corners);
      });
}

bool WorldPass::MakeTarget(const PixelGrid& grid) {
  if (target_ != nullptr && targetSize_.w == grid.screen.w && targetSize_.h == grid.screen.h) {
    return true;
  }
  if (target_ != nullptr) SDL_DestroyTexture(target_);
  // A new texture's content is undefined; Draw paints all of it straight after.
  target_ = SDL_CreateTexture(renderer_, ImageCache::kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                              grid.screen.w, grid.screen.h);
  targetSize_ = grid.screen;
  // The copy replaces what is on the screen, with no blending.
  if (target_ != nullptr) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  return target_ != nullptr;
}

void WorldPass::DrawItems(const WorldView& view, const PixelGrid& grid, std::size_t first,
                          std::size_t end, SDL_Color background) {
  if (background.a != 0) pictures_.Fill(grid, grid.screen, background);
  for (std::size_t i = first; i < end; ++i) {
    const Item& item = items_[i];
    // Tested with the widened rectangle, so a quad whose blended edge alone reaches into the clip
    // is still drawn.
    if (item.widget != nullptr && !grid.Outside(Around(grid, item.corners))) {
      DrawItem(view, item, grid);
    }
  }
}

void WorldPass::DrawItem(const WorldView& view, const Item& item, const PixelGrid& grid) {
  const GameObject& o = item.widget->gameObject();
  const glm::mat4 toWorld = o.LocalToWorld();
  const Vec2 size = item.quad.size;
  const bool translucent = item.colour.a < 255;
  const bool square = QuadPainter::IsSquare(item.corners);
  if (item.feed != nullptr) {
    // A camera image fills its quad, as scaled, with its own proportions: cropped, never
    // stretched.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(item.feed, nullptr, nullptr, &width, &height);
    // The length of a matrix column is the scale along that axis whatever the rotation: a width of
    // 2 under scale 3 gives 6. Turning a quad therefore does not change its crop.
    const Vec2 shown(size.x * glm::length(Vec3(toWorld[0])),
                     size.y * glm::length(Vec3(toWorld[1])));
    const SDL_FRect part = CoverCrop(width, height, shown);
    // Has to come before the drawing, as it brings the texture up to date. When it reports the
    // veil as already in the pixels, the plain path below is right; applying the veil again would
    // darken or tint twice.
    const bool veiled = feeds_->Upload(*item.quad.feed, veil_ ? &*veil_ : nullptr, part);
    if (square && veil_ && !veiled) {
      DrawFeedThroughVeil(item, part, grid);
    } else if (square) {
      SDL_SetTextureBlendMode(item.feed, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(item.feed, item.colour.r, item.colour.g, item.colour.b);
      SDL_SetTextureAlphaMod(item.feed, item.colour.a);
      pictures_.Scale(item.feed, part, grid, SnapQuad(grid, item.corners));
    } else {
      const auto w = static_cast<float>(width);
      const auto h = static_cast<float>(height);
      quads_.Draw(view, toWorld, size, item.corners, item.feed, item.colour, translucent, 1, {0, 0},
                  SDL_FRect{part.x / w, part.y / h, part.w / w, part.h / h});
    }
  } else if (item.picture == nullptr && square) {
    pictures_.Fill(grid, SnapQuad(grid, item.corners), item.colour, &o);
  } else if (item.picture == nullptr) {
    quads_.Draw(view, toWorld, size, item.corners, nullptr, item.colour, translucent);
  } else if (square) {
    pictures_.Draw(*item.picture, grid, SnapQuad(grid, item.corners), item.colour, &o);
  } else if (item.picture->solid) {  // a plain colour, as the tint is: no texture to sample
    const SDL_Color fill = Times(item.picture->solidColor, item.colour);
    // Judged from the product, as the picture's own colour may be translucent under an opaque
    // tint.
    quads_.Draw(view, toWorld, size, item.corners, nullptr, fill, fill.a < 255);
  } else {
    turned_.Draw(&o, view, toWorld, size, item.corners, item.picture->texture, item.colour, grid);
  }
}

}  // namespace wp::sdl
