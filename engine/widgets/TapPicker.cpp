/*
 * Turns a screen point into a scene object in two passes: Pick first casts a ray and takes the box
 * it enters soonest, and only if none is crossed measures the point against outlines projected to
 * the screen. RayThrough and ProjectIn are inverse mappings built on the same View, so a change to
 * one needs the matching change in the other. No result is cached here: the camera and the live
 * colliders are looked up anew for every pick.
 */
#include "engine/widgets/TapPicker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/ScreenHull.h"
#include "engine/widgets/SpriteRenderer.h"

namespace wp {

std::optional<TapPicker::View> TapPicker::CameraView() const {
  const Ref<Camera> camera = runtime_->FindComponent<Camera>();
  const Camera* cam = camera.TryGetT();
  if (cam == nullptr) return std::nullopt;
  const GameObject& object = cam->gameObject();
  return View{object.position(), object.rotation(), std::tan(cam->fieldOfView * kDegToRad * 0.5F),
              screenSize_.x / screenSize_.y};
}

std::optional<Ray> TapPicker::RayThrough(Vec2 screenPoint) const {
  const std::optional<View> view = CameraView();
  if (!view) return std::nullopt;
  // -1..1 across the screen, y up as in the camera's own space.
  const float nx = 2 * screenPoint.x / screenSize_.x - 1;
  const float ny = 1 - 2 * screenPoint.y / screenSize_.y;
  // With z fixed at -1 the ray parameter equals depth along the view axis, not distance. On a 1080
  // × 1920 screen the point (810, 480) gives nx = 0.5 and ny = 0.5, halfway from the centre to the
  // right and top edges.
  const Vec3 local(nx * view->tanHalfFov * view->aspect, ny * view->tanHalfFov, -1);
  return Ray{view->position, view->rotation * local};
}

std::optional<Vec2> TapPicker::Project(Vec3 world) const {
  const std::optional<View> view = CameraView();
  if (!view) return std::nullopt;
  return ProjectIn(*view, world);
}

std::optional<Vec2> TapPicker::ProjectIn(const View& view, Vec3 world) const {
  const Vec3 local = glm::inverse(view.rotation) * (world - view.position);
  const float depth = -local.z;
  // The camera looks down -z, so depth is positive in front. At zero the divisions below would
  // break down, and behind the camera they would give a mirrored point.
  if (depth <= 0) return std::nullopt;
  const float nx = local.x / (depth * view.tanHalfFov * view.aspect);
  const float ny = local.y / (depth * view.tanHalfFov);
  return Vec2((nx + 1) * 0.5F * screenSize_.x, (1 - ny) * 0.5F * screenSize_.y);
}

ObjectRef TapPicker::Pick(Vec2 screenPoint) const {
  const ObjectRef onRay = PickOnRay(screenPoint);
  return onRay.IsValid() ? onRay : PickWithinReach(screenPoint);
}

ObjectRef TapPicker::PickOnRay(Vec2 screenPoint) const {
  const std::optional<Ray> ray = RayThrough(screenPoint);
  if (!ray) return {};
  ObjectRef nearest;
  float nearestT = std::numeric_limits<float>::infinity();
  for (const Component* c : runtime_->scene().LiveComponents(Collider::StaticClass())) {
    const auto& collider = static_cast<const Collider&>(*c);
    const GameObject& object = collider.gameObject();
    const std::optional<float> t =
        HitDistance(*ray, object.LocalToWorld(), collider.center, collider.size);
    if (t && *t < nearestT) {
      nearestT = *t;
      nearest = object.ref();
    }
  }
  return nearest;
}

ObjectRef TapPicker::PickWithinReach(Vec2 screenPoint) const {
  const std::optional<View> view = CameraView();
  if (!view) return {};
  const float reach = kReach * screenSize_.x;
  ObjectRef nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const Component* c : runtime_->scene().LiveComponents(Collider::StaticClass())) {
    const auto& collider = static_cast<const Collider&>(*c);
    const std::optional<float> d = OutlineDistance(*view, screenPoint, collider);
    // Only distance on the screen is compared, so depth does not decide here: outlines that all
    // contain the point measure 0, and the first one found wins.
    if (d && *d <= reach && *d < nearestDistance) {
      nearestDistance = *d;
      nearest = collider.gameObject().ref();
    }
  }
  return nearest;
}

std::optional<float> TapPicker::OutlineDistance(const View& view, Vec2 screenPoint,
                                                const Collider& collider) const {
  const GameObject& object = collider.gameObject();
  const glm::mat4 toWorld = object.LocalToWorld();
  // What the player sees is the drawn picture, flat in the object's plane, when there is one:
  // the box's depth would reach further than the finger's reach.
  const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>().TryGetT();
  // A sprite is centred on the object's origin and has no depth, so its eight corners coincide in
  // pairs; ScreenHull drops the duplicates.
  const Vec3 center = sprite != nullptr ? Vec3(0) : collider.center;
  const Vec3 half =
      sprite != nullptr ? Vec3(glm::abs(sprite->size) * 0.5F, 0) : glm::abs(collider.size) * 0.5F;
  std::array<Vec2, ScreenHull::kPoints> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The low three bits of i pick the side on x, y and z: i = 5 gives (1, -1, 1).
    const Vec3 sign((i & 1U) != 0 ? 1 : -1, (i & 2U) != 0 ? 1 : -1, (i & 4U) != 0 ? 1 : -1);
    const std::optional<Vec2> onScreen =
        ProjectIn(view, Vec3(toWorld * glm::vec4(center + half * sign, 1)));
    if (!onScreen) return std::nullopt;
    corners[i] = *onScreen;
  }
  return ScreenHull(corners).Distance(screenPoint);
}

ObjectRef TapPicker::Tap(Vec2 screenPoint) const {
  const ObjectRef hit = Pick(screenPoint);
  if (hit.IsValid()) runtime_->Tap(hit);
  return hit;
}

std::optional<float> TapPicker::HitDistance(const Ray& ray, const glm::mat4& boxToWorld,
                                            Vec3 center, Vec3 size) {
  if (glm::determinant(boxToWorld) == 0.0F) return std::nullopt;
  // In the box's own space the box is axis-aligned; an affine map keeps the ray parameter.
  const glm::mat4 toBox = glm::inverse(boxToWorld);
  const Vec3 origin(toBox * glm::vec4(ray.origin, 1));
  const Vec3 direction(toBox * glm::vec4(ray.direction, 0));
  const Vec3 half = glm::abs(size) * 0.5F;

  // Starting at 0 limits the search to the half-line: a box wholly behind the origin gets a
  // negative leave and is rejected, and an origin inside the box yields 0.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = center[axis] - half[axis];
    const float hi = center[axis] + half[axis];
    // The ray runs parallel to this pair of faces. Dividing would give infinities or NaN, so the
    // origin itself has to lie between them.
    if (direction[axis] == 0.0F) {
      if (origin[axis] < lo || origin[axis] > hi) return std::nullopt;
      continue;
    }
    float t0 = (lo - origin[axis]) / direction[axis];
    float t1 = (hi - origin[axis]) / direction[axis];
    // A negative direction meets the high face first. From z = 5 heading -1 into a box from -1 to
    // 1, t0 = 6 and t1 = 4 are swapped, so the ray is between the faces from 4 to 6.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace wp
