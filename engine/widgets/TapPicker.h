#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace wp {

class Collider;
class Runtime;

/// A half-line: the points origin + direction × t for t ≥ 0 (direction need not be unit).
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, -1};
};

/// Taps on scene objects. A screen point, in pixels of the render size with x to the right and
/// y down, becomes a ray from the scene's camera (the first live Camera: a perspective camera
/// at its object's world position and rotation, looking down its local -z with its local +y
/// up, vertical fieldOfView, aspect from the screen size). The tap goes to the nearest live
/// object whose Collider box, oriented and scaled with the object, the ray crosses. A fingertip
/// is wider than a point: when the ray crosses no box, the tap goes to the object whose outline
/// on the screen lies nearest, if that is within kReach. The outline is what is drawn: the
/// object's sprite, else its Collider box.
class TapPicker {
 public:
  /// How far beside a box's outline a tap still hits it, as a part of the screen's width:
  /// about 40 px of the 1080-wide screen, a fingertip's radius.
  static constexpr float kReach = 40.0F / 1080;

  /// `screenSize` is the render size in pixels, both positive.
  TapPicker(Runtime& runtime, Vec2 screenSize) : runtime_(&runtime), screenSize_(screenSize) {}

  /// The ray from the camera through a screen point; none when no camera is live.
  [[nodiscard]] std::optional<Ray> RayThrough(Vec2 screenPoint) const;
  /// Where a world point shows on the screen (outside 0..size when out of view); none when no
  /// camera is live or the point is not in front of the camera.
  [[nodiscard]] std::optional<Vec2> Project(Vec3 world) const;
  /// The nearest live object with a Collider that the ray through a screen point hits, else the
  /// one whose outline on the screen is nearest the point within reach; the first in creation
  /// order on a tie; an empty handle when nothing is hit.
  [[nodiscard]] ObjectRef Pick(Vec2 screenPoint) const;
  /// Picks and delivers the tap to every component of the object hit (Runtime::Tap); returns
  /// that object, or an empty handle when the tap hit nothing.
  ObjectRef Tap(Vec2 screenPoint) const;

  /// The ray parameter t ≥ 0 at which `ray` (in world space) enters the box of `center` and
  /// `size` in the space that `boxToWorld` maps to the world; 0 when the origin is inside; none
  /// when the ray misses, or when the map squashes the box flat and so cannot be inverted.
  [[nodiscard]] static std::optional<float> HitDistance(const Ray& ray, const glm::mat4& boxToWorld,
                                                        Vec3 center, Vec3 size);

 private:
  struct View {
    Vec3 position;
    Quat rotation;
    float tanHalfFov;
    float aspect;
  };
  [[nodiscard]] std::optional<View> CameraView() const;
  [[nodiscard]] std::optional<Vec2> ProjectIn(const View& view, Vec3 world) const;
  [[nodiscard]] ObjectRef PickOnRay(Vec2 screenPoint) const;
  [[nodiscard]] ObjectRef PickWithinReach(Vec2 screenPoint) const;
  /// How far a screen point lies from the drawn outline of a collider's object (its sprite,
  /// else the box); none when a corner is not in front of the camera.
  [[nodiscard]] std::optional<float> OutlineDistance(const View& view, Vec2 screenPoint,
                                                     const Collider& collider) const;

  Runtime* runtime_;
  Vec2 screenSize_;
};

}  // namespace wp
