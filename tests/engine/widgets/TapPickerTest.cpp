/*
 * Checks how a screen point becomes a ray into the world, how a world point comes back to the
 * screen, and which box a tap there lands on. A scene holds one camera and boxes that write their
 * names into a shared list when tapped, so the list shows both who was hit and in what order. Pick
 * only answers which box is meant, while Tap also delivers the tap. The last test needs no scene:
 * it gives rays and box matrices straight to HitDistance.
 */
#include "engine/widgets/TapPicker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wp {
namespace {

/// Notes every tap its object receives.
class TapNote final : public Component {
  WP_REFLECTED_CLASS()
 public:
  // Borrowed from the scene and set by Box right after the component is added; OnTap writes
  // through it unchecked, so it must be set before a tap arrives.
  std::vector<std::string>* taps = nullptr;
  void OnTap() override { taps->push_back(gameObject().name()); }
};

const ClassInfo& TapNote::StaticClass() {
  static const ClassInfo info = ClassBuilder<TapNote>("TapNote").Build();
  return info;
}

constexpr Vec2 kScreen{1080, 1920};
constexpr Vec2 kCentre{540, 960};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01F);
  EXPECT_NEAR(a.y, b.y, 0.01F);
}

struct PickScene {
  Runtime rt;
  std::vector<std::string> taps;
  ObjectRef camera;

  /// A camera at `position` turned by `euler` degrees.
  explicit PickScene(Vec3 position = {0, 0, 10}, Vec3 euler = {0, 0, 0}, float fov = 60) {
    camera = rt.CreateObject("Camera");
    camera->AddComponent<Camera>()->fieldOfView = fov;
    camera->SetPosition(position);
    camera->SetRotation(QuatFromEuler(euler));
  }

  ObjectRef Box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}) {
    const ObjectRef box = rt.CreateObject(name);
    box->SetPosition(position);
    box->AddComponent<Collider>()->size = size;
    // All boxes share one list, so it keeps the order of taps across different objects.
    box->AddComponent<TapNote>()->taps = &taps;
    return box;
  }

  [[nodiscard]] TapPicker Picker() { return TapPicker(rt, kScreen); }
};

TEST(TapPicker, RaysLeaveTheCameraAlongItsMinusZWithTheVerticalFieldOfView) {
  PickScene s({1, 2, 3}, {0, 90, 0}, 60);  // turned to look down world -x; its right is -z
  const TapPicker picker = s.Picker();
  const Ray centre = *picker.RayThrough(kCentre);
  EXPECT_EQ(centre.origin, Vec3(1, 2, 3));
  // The direction need not have length one, so it is normalised before its parts are compared.
  const Vec3 forward = glm::normalize(centre.direction);
  EXPECT_NEAR(forward.x, -1, 1e-6F);
  EXPECT_NEAR(forward.y, 0, 1e-6F);
  EXPECT_NEAR(forward.z, 0, 1e-6F);

  // Screen y grows downwards; the top edge lies half the field of view above the axis.
  const Vec3 top = glm::normalize(picker.RayThrough({540, 0})->direction);
  // In a unit vector y is the sine of the angle above the horizon, so asin gives 30, half of the
  // 60 degree field of view.
  EXPECT_NEAR(std::asin(top.y) / kDegToRad, 30, 1e-3F);
  // The width follows from the screen's aspect.
  const Vec3 right = picker.RayThrough({1080, 960})->direction;
  // With forward along -x and right along -z, this is the sideways part over the forward part:
  // 0.577 * 0.5625, about 0.325.
  EXPECT_NEAR(-right.z / -right.x, std::tan(30 * kDegToRad) * 1080 / 1920, 1e-5F);
}

TEST(TapPicker, ProjectionInvertsTheRay) {
  PickScene s({-5, -1.5F, 10}, {10, -20, 5}, 45);
  const TapPicker picker = s.Picker();
  for (const Vec2 point : {Vec2(0, 0), Vec2(1080, 1920), Vec2(100, 1500), kCentre}) {
    const Ray ray = *picker.RayThrough(point);
    // Seven direction lengths, not seven world units; a point further or nearer on the same ray
    // would project to the same pixel.
    ExpectNear(*picker.Project(ray.origin + ray.direction * 7.0F), point);
  }
  const Ray ray = *picker.RayThrough(kCentre);
  EXPECT_FALSE(picker.Project(ray.origin - ray.direction));  // behind the camera
}

TEST(TapPicker, TheNearestLiveBoxTakesTheTap) {
  PickScene s;
  s.Box("Far", {0, 0, -5});
  const ObjectRef near = s.Box("Near", {0, 0, 0});
  // Its front face would be the first one met, 4.5 from the camera against 9.5 for Near, so it is
  // passed over only because it is inactive.
  s.Box("Hidden", {0, 0, 5})->SetActive(false);
  const ObjectRef aside = s.Box("Aside", {3, 0, 0});
  const TapPicker picker = s.Picker();

  EXPECT_EQ(picker.Tap(kCentre), near);
  // The picker was made before this change and still gives the next answer without Near: it looks
  // at the boxes when tapped, not when built.
  near->SetActive(false);
  EXPECT_EQ(picker.Tap(kCentre)->name(), "Far");
  EXPECT_EQ(picker.Tap(*picker.Project(Vec3(3.4F, 0.4F, 0))), aside);
  EXPECT_FALSE(picker.Tap({5, 5}).IsValid());  // nothing in that corner
  EXPECT_EQ(s.taps, (std::vector<std::string>{"Near", "Far", "Aside"}));
}

TEST(TapPicker, ATapBesideAPieceWithinAFingertipsReachHitsIt) {
  PickScene s;
  const ObjectRef box = s.Box("Box", {0, 0, 0});
  const TapPicker picker = s.Picker();
  // The near face is 9.5 from the camera, where a world unit covers about 175 px, so this edge
  // lies near x 627.5. The checks at 39 and 41 px put the reach at about 40.
  const Vec2 edge = *picker.Project(Vec3(0.5F, 0, 0.5F));  // right edge of the near face
  EXPECT_EQ(picker.Pick(edge + Vec2(39, 0)), box);
  EXPECT_FALSE(picker.Pick(edge + Vec2(41, 0)).IsValid());
  // Beside a corner the reach is a circle.
  const Vec2 corner = *picker.Project(Vec3(0.5F, 0.5F, 0.5F));
  // Screen y grows downwards, so the minus leads up and away from the box. A square reach of 40 px
  // would wrongly accept 30 px each way, which the next check rules out.
  EXPECT_EQ(picker.Pick(corner + Vec2(27, -27)), box);          // 38 px away
  EXPECT_FALSE(picker.Pick(corner + Vec2(30, -30)).IsValid());  // 42 px away

  // The reach is a part of the screen's width: on a screen half as wide, 20 px.
  const TapPicker half(s.rt, kScreen * 0.5F);
  const Vec2 halfEdge = *half.Project(Vec3(0.5F, 0, 0.5F));
  EXPECT_EQ(half.Pick(halfEdge + Vec2(19, 0)), box);
  EXPECT_FALSE(half.Pick(halfEdge + Vec2(21, 0)).IsValid());

  // A thin piece seen edge-on is a sliver a few pixels wide; the finger's reach is not.
  box->SetActive(false);
  const ObjectRef sliver = s.Box("Sliver", {0, 0, 0}, {1, 1, 0.05F});
  sliver->SetRotation(QuatFromEuler({0, 90, 0}));
  // Turned edge-on, the sliver reaches only about 4 px either side of the centre, so this tap
  // misses it by some 31 px and lands through the reach alone.
  EXPECT_EQ(picker.Tap(kCentre + Vec2(-35, 0)), sliver);
  // The Pick calls above found the box without leaving its name here: only Tap notifies the
  // object.
  EXPECT_EQ(s.taps, (std::vector<std::string>{"Sliver"}));
}

TEST(TapPicker, InsideAnOutlineWinsThenTheOutlineNearestOnTheScreen) {
  PickScene s;
  // Side by side on the screen, 35 px between their outlines; the right one further away, so
  // its outline's edge there is that of its far face.
  const ObjectRef left = s.Box("Left", {-0.6F, 0, 0});
  // Its left side is at x 0.142. Seen from 13.5 away, that falls as far right of the centre as 0.1
  // does from 9.5 away: 17.5 px, matching Left's edge on the other side.
  const ObjectRef right = s.Box("Right", {0.5F + 0.1F * 13.5F / 9.5F, 0, -3});
  const TapPicker picker = s.Picker();
  const float leftEdge = picker.Project(Vec3(-0.1F, 0, 0.5F))->x;
  const float gap = picker.Project(Vec3(0.1F * 13.5F / 9.5F, 0, -3.5F))->x - leftEdge;
  ASSERT_NEAR(gap, 35, 0.1F);
  struct Case {
    const char* what = nullptr;
    float x = 0;
    ObjectRef hit;
  };
  // Both boxes are within 40 px in each row, so reach alone cannot decide. At 20 px from Left the
  // gap leaves 15 to Right, which wins although it is further from the camera; at 15 px it is the
  // other way round.
  const Case cases[] = {
      {"inside the left one, within reach of the right", leftEdge - 3, left},
      {"inside the right one, within reach of the left", leftEdge + gap + 2, right},
      {"nearer the right one", leftEdge + 20, right},
      {"nearer the left one", leftEdge + 15, left},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(picker.Pick({c.x, kCentre.y}), c.hit) << c.what;
  }
}

TEST(TapPicker, WithoutALiveCameraNothingIsHit) {
  PickScene s;
  s.Box("Box", {0, 0, 0});
  // The box stays live in front of the camera, so the misses below come from the camera alone.
  s.camera->SetActive(false);
  const TapPicker picker = s.Picker();
  EXPECT_FALSE(picker.RayThrough(kCentre));
  EXPECT_FALSE(picker.Tap(kCentre).IsValid());
  EXPECT_TRUE(s.taps.empty());
}

TEST(TapPicker, BoxesFollowTheirObjectsRotationScaleAndCentre) {
  const auto place = [](Vec3 position, Vec3 euler, Vec3 scale) {
    // Read from the right: the box is scaled in its own axes, then turned, then moved.
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(QuatFromEuler(euler)) *
           glm::scale(glm::mat4(1), scale);
  };
  const glm::mat4 plain(1);
  const Ray down{{0, 0, 10}, {0, 0, -1}};
  const Ray downAt06{{0.6F, 0, 10}, {0, 0, -1}};
  const Ray downAt15{{0, 1.5F, 10}, {0, 0, -1}};
  struct Case {
    const char* what;
    Ray ray;
    glm::mat4 box;
    Vec3 center;
    Vec3 size;
    std::optional<float> t;
  };
  // Distances run from the ray's start to the first face: from z 10 to a face at 0.5 is 9.5, or
  // 4.75 steps of length 2. The box turned by 45 degrees reaches 0.707 along x, so at x 0.6 its
  // surface is at z 0.107 and the distance is 9.893. A scale of zero leaves a matrix without an
  // inverse, and that counts as a miss.
  const Case cases[] = {
      {"straight on", down, plain, {0, 0, 0}, {1, 1, 1}, 9.5F},
      {"t counts in ray directions", {{0, 0, 10}, {0, 0, -2}}, plain, {0, 0, 0}, {1, 1, 1}, 4.75F},
      {"from inside", {{0, 0, 0.2F}, {0, 0, -1}}, plain, {0, 0, 0}, {1, 1, 1}, 0.0F},
      {"box behind", {{0, 0, -10}, {0, 0, -1}}, plain, {0, 0, 0}, {1, 1, 1}, std::nullopt},
      {"parallel beside", downAt06, plain, {0, 0, 0}, {1, 1, 1}, std::nullopt},
      {"turned corner reaches",
       downAt06,
       place({}, {0, 45, 0}, {1, 1, 1}),
       {0, 0, 0},
       {1, 1, 1},
       10 - std::sqrt(0.5F) + 0.6F},
      {"stretched up", downAt15, place({}, {}, {1, 4, 1}), {0, 0, 0}, {1, 1, 1}, 9.5F},
      {"turned long box",
       downAt15,
       place({}, {0, 0, 90}, {1, 1, 1}),
       {0, 0, 0},
       {4, 0.2F, 0.2F},
       9.9F},
      {"long box unturned", downAt15, plain, {0, 0, 0}, {4, 0.2F, 0.2F}, std::nullopt},
      {"centre moved", downAt15, place({0, 1, 0}, {}, {1, 1, 1}), {0, 0.5F, 0}, {1, 1, 1}, 9.5F},
      {"flat object", down, place({}, {}, {1, 1, 0}), {0, 0, 0}, {1, 1, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<float> t = TapPicker::HitDistance(c.ray, c.box, c.center, c.size);
    // An ASSERT leaves the test on a mismatch, so below this line a hit also means that the case
    // has an expected distance to read.
    ASSERT_EQ(t.has_value(), c.t.has_value()) << c.what;
    if (t) {
      EXPECT_NEAR(*t, *c.t, 1e-4F) << c.what;
    }
  }
}

}  // namespace
}  // namespace wp
