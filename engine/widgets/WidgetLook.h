#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/widgets/ScreenRect.h"

namespace wp {

class Component;
class GameObject;
struct UiNode;

/// How a text sits in its rect: across, and up or down.
enum class TextAlign { kLeft, kCenter, kRight };
enum class TextVerticalAlign { kTop, kMiddle, kBottom };

/// A text as a UI widget asks for it.
struct TextStyle {
  float size = 48;   ///< the font's height in logical pixels, before the rect's scale
  bool wrap = true;  ///< broken into lines at the rect's width
  TextAlign align = TextAlign::kCenter;
  TextVerticalAlign vertical = TextVerticalAlign::kMiddle;
};

/// What a UI widget draws on: the logical 1080 × 1920 screen, y down. The platform's drawing
/// implements it, placing everything on whole output pixels; a colour that is fully
/// transparent there draws nothing.
class UiCanvas {
 public:
  UiCanvas() = default;
  UiCanvas(const UiCanvas&) = delete;
  UiCanvas& operator=(const UiCanvas&) = delete;
  virtual ~UiCanvas() = default;

  /// The rectangle at `at` (its top left corner) of `size` filled with `colour`. `owner`, the
  /// object whose fill it is, lets a large translucent fill keep its layer from frame to frame.
  virtual void Fill(Vec2 at, Vec2 size, Color colour, const GameObject* owner) = 0;
  /// `picture` stretched over the rectangle, tinted by `tint`.
  virtual void Picture(const Sprite& picture, Vec2 at, Vec2 size, Color tint,
                       const GameObject* owner) = 0;
  /// Whether `picture` (none: a fill) stretched over the rectangle and tinted by `tint` as drawn
  /// covers every pixel of it, leaving nothing under it to show through.
  [[nodiscard]] virtual bool Opaque(const Sprite* picture, Vec2 at, Vec2 size, Color tint) = 0;
  /// `text` inside `rect`, in `colour`; the font is `style.size` times the rect's scale high.
  virtual void Text(const std::string& text, const TextStyle& style, const ScreenRect& rect,
                    Color colour) = 0;
};

/// What a world widget shows: a flat quad at its object's transform.
struct WorldQuad {
  Vec2 size{1, 1};  ///< world units before the object's scale
  Color colour{1, 1, 1, 1};
  int order = 0;  ///< among quads at the same depth: higher is drawn later, on top
  /// The picture on it; none (and no feed): the colour alone.
  const Sprite* picture = nullptr;
  /// A streamed image on it (a camera feed); nothing is drawn until its first image.
  const std::shared_ptr<Texture>* feed = nullptr;
};

/// How a drawn widget class is drawn, declared with the class (ClassBuilder::Drawn) and read by
/// the platform's drawing and the start-up check of the pictures. A UI widget has `drawUi`, a
/// world widget `worldQuad`. The widgets of one object are drawn in the order of its
/// components.
struct WidgetLook {
  /// UI widgets: draws `widget` on the element `node` (its rect and the opacity of its fades).
  void (*drawUi)(const Component& widget, const UiNode& node, UiCanvas& canvas) = nullptr;
  /// UI widgets, optional: whether `widget` hides everything drawn before it (a splash), which
  /// then is not drawn at all.
  bool (*hidesBelow)(const Component& widget, const UiNode& node, UiCanvas& canvas) = nullptr;
  /// World widgets: the quad `widget` shows; false when it shows nothing.
  bool (*worldQuad)(const Component& widget, WorldQuad& quad) = nullptr;
  /// The reflected fields that hold pictures (sprites, or materials with their images): the
  /// start-up check reads every one of them.
  std::vector<std::string> pictureFields;
};

/// The pictures that `widget`'s picture fields hold now, appended to `out`. Throws
/// std::logic_error when the look names a field its class does not have.
void PicturesOf(Component& widget, const WidgetLook& look, std::vector<const Sprite*>& out);

}  // namespace wp
