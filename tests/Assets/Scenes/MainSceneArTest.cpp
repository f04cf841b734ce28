/*
 * Checks the AR screen of the real main scene: where trash pieces spawn and how large they look,
 * how taps pay, how the view follows the phone, and what the camera picture and its notices do.
 * Each test builds a MainScene, changes what it needs, calls StartPhase and then steps the runtime
 * in frames of a sixtieth of a second. TapPicker turns places in the world into points on a
 * portrait screen, so most checks are made in screen pixels. The helpers measure a piece's outline
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Assets/Scripts/AR_Camera.h"
#include "Assets/Scripts/CameraNotice.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/HitBurst.h"
#include "Assets/Scripts/Random_Spawner.h"
#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "Assets/Scripts/TrashPiece.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/SoundService.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"
#include "tests/support/MainSceneOptions.h"

namespace {

constexpr wp::Vec2 kScreen{1080, 1920};  // a portrait phone

/// The game's main scene, loaded, with the camera view on in the AR screen.
struct MainScene {
  wp::app::GameSession session;

  explicit MainScene(const std::string& camera = "test") : session(Options(camera)) {
    // The scene has to be loaded before its hub can be found. The AR state is then set ahead of
    // StartPhase, so the first frame already runs on that screen.
    session.LoadScene();
    const auto hub = rt().FindComponent<game::GameLogic>();
    hub->gameState = game::ScreenState::kAR;
    hub->arToggle = true;
    // A starting value well inside the bar, so that a gain shows as an exact difference: the tap
    // test expects 55.
    hub->blue = 50;
  }
  static wp::app::SessionOptions Options(const std::string& camera) {
    wp::app::SessionOptions options = wp::testing::MainSceneOptions();
    options.camera = camera;
    return options;
  }
  wp::Runtime& rt() { return session.runtime(); }
  wp::GameObject& View() { return *rt().scene().FindObject("MainCamera/ARView"); }
};

/// Where a point of a piece's own plane shows on the screen.
wp::Vec2 OnScreen(const wp::TapPicker& picker, const wp::GameObject& piece, wp::Vec2 local) {
  // Project gives no value for a point it cannot place, so this is only for pieces in front of the
  // camera.
  return *picker.Project(wp::Vec3(piece.LocalToWorld() * glm::vec4(local, 0, 1)));
}

/// The drawn outline of a piece: its quad's corners on the screen.
std::array<wp::Vec2, 4> Outline(const wp::TapPicker& picker, const wp::GameObject& piece) {
  const wp::Vec2 h = piece.GetComponent<wp::SpriteRenderer>()->size * 0.5F;
  // The corners go round the quad in order, top left, top right, bottom right, bottom left. Area
  // and Across both treat neighbours in the array as the ends of an edge.
  return {OnScreen(picker, piece, {-h.x, h.y}), OnScreen(picker, piece, {h.x, h.y}),
          OnScreen(picker, piece, {h.x, -h.y}), OnScreen(picker, piece, {-h.x, -h.y})};
}

float Area(const std::array<wp::Vec2, 4>& c) {
  // The shoelace sum gives twice the area, with a sign that depends on the direction of travel,
  // hence the abs. For corners (0,0), (4,0), (4,3), (0,3) the terms are 0, 12, 12 and 0, so 24,
  // and the area is 12.
  float twice = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const wp::Vec2 a = c[i];
    const wp::Vec2 b = c[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

/// The narrowest the outline is across: the least, over its edges, of how far the farthest
/// corner lies from the edge's line.
float Across(const std::array<wp::Vec2, 4>& c) {
  float narrowest = 1e9F;
  for (std::size_t i = 0; i < 4; ++i) {
    const wp::Vec2 a = c[i];
    // With a unit edge, the cross product below is the distance from the edge's line in pixels. A
    // 4 by 3 rectangle gives 3 for its long edges and 4 for its short ones, so the result is 3.
    // Neighbouring corners must differ, as an edge of no length has no direction.
    const wp::Vec2 edge = glm::normalize(c[(i + 1) % 4] - a);
    float widest = 0;
    for (const wp::Vec2 p : c)
      widest = std::max(widest, std::abs(edge.x * (p.y - a.y) - edge.y * (p.x - a.x)));
    narrowest = std::min(narrowest, widest);
  }
  return narrowest;
}

TEST(MainSceneAr, EveryPieceShowsMostOfItsFaceAndIsFingerSized) {
  MainScene s;
  s.rt().scene().FindObject("Spawner")->GetComponent<game::Random_Spawner>()->spawnInterval = 0;
  s.rt().StartPhase();
  const wp::TapPicker picker(s.rt(), kScreen);
  const wp::ObjectRef eye = s.rt().FindComponent<wp::Camera>()->object();
  float leastShare = 1;
  float leastAcross = 1e9F;
  std::set<std::string> kinds;
  // With no wait between spawns each frame makes one piece, which has started by the next.
  wp::ObjectRef newest;
  for (int spawn = 0; spawn <= 1000; ++spawn) {
    s.rt().Step(1.0F / 60.0F);
    // Measures the piece from the frame before and keeps the new one for the next pass. The first
    // pass has nothing to measure, so 1001 steps give 1000 pieces.
    const wp::ObjectRef last = std::exchange(
        newest, s.rt().scene().LiveComponents(game::TrashPiece::StaticClass()).back()->object());
    if (last.IsValid()) {
      const wp::GameObject& piece = *last;
      const wp::Vec2 h = piece.GetComponent<wp::SpriteRenderer>()->size * 0.5F;
      const auto square = [&](float x, float y) {
        // The same quad turned to face the camera: it keeps the piece's middle and size but lies
        // along the eye's own right and up. Comparing with it takes distance out of the result and
        // leaves only the tilt.
        return *picker.Project(piece.position() + eye->rotation() * wp::Vec3(x, y, 0));
      };
      const float faceOn =
          Area({square(-h.x, h.y), square(h.x, h.y), square(h.x, -h.y), square(-h.x, -h.y)});
      const std::array<wp::Vec2, 4> drawn = Outline(picker, piece);
      leastShare = std::min(leastShare, Area(drawn) / faceOn);
      leastAcross = std::min(leastAcross, Across(drawn));
      kinds.insert(piece.GetComponent<wp::SpriteRenderer>()->sprite->name);
    }
  }
  // A share of 1 is a piece seen flat on. Leaving perspective aside the share is the cosine of the
  // tilt, so one half allows about 60 degrees.
  EXPECT_GE(leastShare, 0.5F);
  // In pixels, on a screen 1080 wide.
  EXPECT_GE(leastAcross, 130);
  // All four trash pictures have to turn up among the thousand, or the limits above would not have
  // been tried on each of them.
  EXPECT_EQ(kinds.size(), 4U);
}

TEST(MainSceneAr, TheSpawnBoxShowsClearOfTheCardTheButtonsAndThePet) {
  MainScene s;
  s.rt().StartPhase();
  // Four seconds in all, during which pieces spawn as well; one of them is measured below.
  for (int i = 0; i < 240; ++i) s.rt().Step(1.0F / 60.0F);  // the pet glides to its place
  const wp::TapPicker picker(s.rt(), kScreen);
  // The farthest a piece reaches from its middle: half its quad's diagonal, as it shows at
  // the box's plane.
  const wp::GameObject& piece =
      s.rt().scene().LiveComponents(game::TrashPiece::StaticClass()).front()->gameObject();
  const wp::Vec2 h = piece.GetComponent<wp::SpriteRenderer>()->size * 0.5F;
  const wp::Vec2 middle = *picker.Project(piece.position());
  // The half sizes form a vector from the middle to a corner, so its length on the screen is a
  // radius that holds for a piece turned any way in that plane.
  const float reach = glm::length(*picker.Project(piece.position() + wp::Vec3(h, 0)) - middle);

  wp::Vec2 low(1e9F);
  wp::Vec2 high(-1e9F);
  // The corners of the spawn box at its depth of -7. Perspective keeps straight lines straight, so
  // the four corners bound every place in the rectangle between them.
  for (const float x : {-10.0F, 0.0F}) {
    for (const float y : {-6.0F, 3.0F}) {
      const wp::Vec2 p = *picker.Project(wp::Vec3(x, y, -7));
      // The reach is taken off both coordinates, and added to both below, so that low and high
      // bound whole pieces and not just their middles.
      low = glm::min(low, p - reach);
      high = glm::max(high, p + reach);
    }
  }
  EXPECT_GE(low.x, 0);
  EXPECT_LE(high.x, kScreen.x);
  const auto rect = [&](const char* path) {
    return *wp::UiLayout::RectOf(*s.rt().scene().FindObject(path));
  };
  const auto clear = [&](const wp::ScreenRect& r) {
    // Two boxes miss each other when they are apart on at least one axis. A rect centred at x 100
    // and 200 wide spans 0 to 200, so it is clear once low.x is 200 or more; touching edges count
    // as clear.
    return r.center.x + r.size.x / 2 <= low.x || r.center.x - r.size.x / 2 >= high.x ||
           r.center.y + r.size.y / 2 <= low.y || r.center.y - r.size.y / 2 >= high.y;
  };
  for (const char* path : {"UI/ARScreen/ARPanel", "UI/ARScreen/ARExit", "UI/Bars", "UI/Menu",
                           "UI/Nav/Backdrop", "UI/Nav/StepsButton"}) {
    EXPECT_TRUE(clear(rect(path))) << path;
  }
  // The pet, as drawn: its quad's box on the screen.
  const wp::GameObject& pet = *s.rt().scene().FindObject("Stage/Mascot/Body");
  const std::array<wp::Vec2, 4> body = Outline(picker, pet);
  wp::Vec2 petLow(1e9F);
  wp::Vec2 petHigh(-1e9F);
  for (const wp::Vec2 p : body) {
    petLow = glm::min(petLow, p);
    petHigh = glm::max(petHigh, p);
  }
  EXPECT_TRUE(clear(wp::ScreenRect{(petLow + petHigh) * 0.5F, petHigh - petLow}))
      << "pet " << petLow.x << "," << petLow.y << " to " << petHigh.x << "," << petHigh.y
      << "; box " << low.x << "," << low.y << " to " << high.x << "," << high.y;
}

/// The browser's device orientation (alpha about the room's up, then beta, then gamma) as the
/// turn from the room's axes to the device's.
wp::Quat DeviceTurn(float alpha, float beta, float gamma) {
  const auto about = [](float degrees, wp::Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
  };
  // The rightmost turn acts first on a vector, so gamma is about the device's own y axis. With
  // beta 90 and the others 0, the device's y axis, its top edge, points along the room's z, which
  // is up.
  return about(alpha, {0, 0, 1}) * about(beta, {1, 0, 0}) * about(gamma, {0, 1, 0});
}

TEST(MainSceneAr, TheViewTurnsWithThePhoneSoThatAPieceStaysWhereItSpawnedInTheRoom) {
  MainScene s;
  s.View().SetActive(true);
  s.rt().SetDeviceTurn(DeviceTurn(10, 90, 0));  // held upright
  s.rt().StartPhase();
  for (int i = 0; i < 70; ++i) s.rt().Step(1.0F / 60.0F);
  const wp::GameObject& eye = s.rt().FindComponent<wp::Camera>()->gameObject();
  // A copy taken while the first reading, alpha 10, is in force. The end of the test compares the
  // view with it.
  const wp::Quat rest = eye.rotation();
  const wp::GameObject& piece =
      s.rt().scene().LiveComponents(game::TrashPiece::StaticClass()).front()->gameObject();
  const auto bearing = [&] {
    // The piece's place in the eye's own axes, where the camera looks along -z. The angle is
    // therefore 0 straight ahead and grows to the right.
    const wp::Vec3 seen = glm::inverse(eye.rotation()) * (piece.position() - eye.position());
    return glm::degrees(std::atan2(seen.x, -seen.z));
  };
  const wp::TapPicker picker(s.rt(), kScreen);
  const float before = bearing();
  const float x = picker.Project(piece.position())->x;

  s.rt().SetDeviceTurn(DeviceTurn(40, 90, 0));  // turned 30 degrees to the left
  s.rt().Step(1.0F / 60.0F);
  // Alpha went from 10 to 40. Turning the phone left by 30 degrees must move a piece that stays
  // put in the room by the same angle to the right.
  EXPECT_NEAR(bearing() - before, 30, 0.01F);
  EXPECT_GT(picker.Project(piece.position())->x, x + 200) << "it moves to the right";
  // The camera image turned along and still fills the screen.
  EXPECT_LT(glm::distance(*picker.Project(s.View().position()), kScreen * 0.5F), 0.5F);

  // Without a turn to read, as in sim, the view stays as it stood.
  s.rt().SetDeviceTurn(std::nullopt);
  s.rt().Step(1.0F / 60.0F);
  // The eye has to come back from the 30 degree turn to the rotation kept under the first reading.
  // It follows that the first reading itself turns nothing: later ones count from it.
  EXPECT_LT(glm::angle(glm::inverse(rest) * eye.rotation()), 1e-4F);
}

TEST(MainSceneAr, TheSpawnBoxIsInViewAndTheCameraImageFillsTheScreen) {
  MainScene s;
  s.rt().StartPhase();
  s.rt().Step(1.0F / 60.0F);
  const wp::TapPicker picker(s.rt(), kScreen);
  for (const float x : {-10.0F, 0.0F}) {
    for (const float y : {-6.0F, 3.0F}) {
      const std::optional<wp::Vec2> p = picker.Project(wp::Vec3(x, y, -7));
      // Stops here when a corner cannot be projected, because the next check reads the point.
      ASSERT_TRUE(p) << x << ", " << y;
      EXPECT_TRUE(p->x >= 0 && p->x <= kScreen.x && p->y >= 0 && p->y <= kScreen.y)
          << x << ", " << y << " shows at " << p->x << ", " << p->y;
    }
  }

  // The camera view quad lies behind the box and reaches past every edge of the screen.
  wp::GameObject& view = s.View();
  // The camera looks towards negative z, so a smaller z is farther away. Were the quad nearer than
  // -7, it would lie in front of the pieces.
  EXPECT_LT(view.position().z, -7);
  const wp::Vec2 half = view.GetComponent<wp::Renderer>()->size * 0.5F;
  wp::Vec2 low(1e9F);
  wp::Vec2 high(-1e9F);
  for (const float x : {-half.x, half.x}) {
    for (const float y : {-half.y, half.y}) {
      // Taken through the object's full transform, so its position, rotation and scale all count
      // in where the corner lands.
      const wp::Vec3 corner(view.LocalToWorld() * glm::vec4(x, y, 0, 1));
      const std::optional<wp::Vec2> p = picker.Project(corner);
      ASSERT_TRUE(p);
      low = glm::min(low, *p);
      high = glm::max(high, *p);
    }
  }
  EXPECT_LE(low.x, 0);
  EXPECT_LE(low.y, 0);
  EXPECT_GE(high.x, kScreen.x);
  EXPECT_GE(high.y, kScreen.y);
}

TEST(MainSceneAr, ATapOnTheScreenPaysForTheTrashUnderIt) {
  MainScene s;
  s.rt().StartPhase();
  // 70 frames are about 1.17 seconds, long enough for one piece to spawn and too short for a
  // second; the assertion below depends on that.
  for (int i = 0; i < 70; ++i) s.rt().Step(1.0F / 60.0F);
  const auto items = s.rt().scene().LiveComponents(game::TrashBehavior::StaticClass());
  ASSERT_EQ(items.size(), 1U);
  const wp::ObjectRef item = items.front()->object();

  const wp::TapPicker picker(s.rt(), kScreen);
  // The tap reports the object that was hit, which is a child of the one that carries
  // TrashBehavior.
  EXPECT_EQ(picker.Tap(*picker.Project(item->position()))->parent(), item);
  const auto hub = s.rt().FindComponent<game::GameLogic>();
  EXPECT_EQ(hub->RPoints, 10);
  // 50 from the set-up and 5 for the piece.
  EXPECT_FLOAT_EQ(hub->blue, 55);
  s.rt().Step(1.0F / 60.0F);
  // The reference is read only after another frame has run, by which time the piece must have been
  // destroyed.
  EXPECT_FALSE(item.IsValid());
}

/// The effects played, by clip name.
class EffectsHeard final : public wp::SoundService {
 public:
  explicit EffectsHeard(std::vector<std::string>& heard) : heard_(&heard) {}
  void Play(std::uint64_t /*player*/, const wp::AudioClip& clip, wp::SoundKind kind,
            float /*volume*/, bool /*loop*/) override {
    // Only effects are kept, so that other kinds of sound cannot upset the exact comparison in the
    // test.
    if (kind == wp::SoundKind::kEffect) heard_->push_back(clip.name);
  }
  void Stop(std::uint64_t /*player*/) override {}
  void PauseAll() override {}
  void ResumeAll() override {}

 private:
  std::vector<std::string>* heard_;
};

TEST(MainSceneAr, AHitBurstsWhereThePieceWasAndItsPointsFloatUpFromThere) {
  MainScene s;
  std::vector<std::string> heard;
  s.rt().SetSound(std::make_unique<EffectsHeard>(heard));
  s.rt().StartPhase();
  for (int i = 0; i < 70; ++i) s.rt().Step(1.0F / 60.0F);
  const auto items = s.rt().scene().LiveComponents(game::TrashBehavior::StaticClass());
  ASSERT_EQ(items.size(), 1U);
  // Copied before the tap, because the piece is gone by the time the burst is compared with it.
  const wp::Vec3 place = items.front()->gameObject().position();
  const wp::TapPicker picker(s.rt(), kScreen);
  const wp::Vec2 onScreen = *picker.Project(place);
  picker.Tap(onScreen);
  s.rt().Step(1.0F / 60.0F);
  // Comparing the whole list shows that the pickup sound played once and that no other effect did.
  EXPECT_EQ(heard, std::vector<std::string>{"trash-pickup"});

  const auto bursts = s.rt().scene().LiveComponents(game::HitBurst::StaticClass());
  ASSERT_EQ(bursts.size(), 1U);
  const wp::GameObject& burst = bursts.front()->gameObject();
  EXPECT_LT(glm::distance(burst.position(), place), 1e-4F);
  // Taken one frame after the tap, as the values that the fading and growing are measured against
  // ten frames later.
  const float alpha = burst.GetComponent<wp::SpriteRenderer>()->color.a;
  const float scale = burst.localScale().x;

  // The "+10" is a float of its own, over the piece's place on the screen and rising.
  const wp::GameObject* rise = nullptr;
  for (const wp::Component* c : s.rt().scene().LiveComponents(game::RiseFloat::StaticClass())) {
    // Floats that belong to the scene's own layout hang under a parent; the one made for this hit
    // has none, and that is how it is told apart.
    if (c->gameObject().parent().TryGet() == nullptr) rise = &c->gameObject();
  }
  ASSERT_NE(rise, nullptr);
  const auto label = [&] { return rise->GetComponent<game::RiseFloat>()->label; };
  EXPECT_EQ(label()->text, "+10");
  const wp::Vec2 start = wp::UiLayout::RectOf(*rise)->center;
  EXPECT_LT(glm::distance(start, onScreen), 20);

  for (int i = 0; i < 10; ++i) s.rt().Step(1.0F / 60.0F);
  EXPECT_LT(burst.GetComponent<wp::SpriteRenderer>()->color.a, alpha);
  EXPECT_GT(burst.localScale().x, scale);
  // Screen y grows downwards, so a float that rises has a smaller y.
  EXPECT_LT(wp::UiLayout::RectOf(*rise)->center.y, start.y - 10);

  // A second later both are gone and nothing moves any more.
  for (int i = 0; i < 60; ++i) s.rt().Step(1.0F / 60.0F);
  // The burst and the float found earlier may not be used from here on, since their objects are
  // destroyed; the scene is asked again instead.
  EXPECT_TRUE(s.rt().scene().LiveComponents(game::HitBurst::StaticClass()).empty());
  for (const wp::Component* c : s.rt().scene().LiveComponents(game::RiseFloat::StaticClass())) {
    EXPECT_NE(c->gameObject().parent().TryGet(), nullptr) << "a one-off float is left over";
  }
}

TEST(MainSceneAr, APictureThatIsNotTheCameraIsToldAndAMissingCameraAskedForAgain) {
  const struct {
    const char* camera;
    const char* line;
    bool tryAgain;
  } cases[] = {
      {"v4l2src device=/dev/nonexistent-video", game::CameraNotice::kNoCamera, true},
      {"test", game::CameraNotice::kTestPattern, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.camera);
    // A new scene for each case, since the camera is chosen when the session is made.
    MainScene s(c.camera);
    wp::GameObject& line = *s.rt().scene().FindObject("UI/ARScreen/CameraLine");
    wp::GameObject& tryAgain = *s.rt().scene().FindObject("UI/ARScreen/TryAgain");
    s.rt().StartPhase();
    s.rt().Step(1.0F / 60.0F);
    // While the camera view is off there is no picture to explain, so neither the line nor the
    // button may show, whatever the camera is.
    EXPECT_FALSE(line.activeSelf()) << "the view is off";
    EXPECT_FALSE(tryAgain.activeSelf());

    s.View().SetActive(true);
    s.rt().Step(1.0F / 60.0F);
    ASSERT_TRUE(line.activeSelf());
    EXPECT_EQ(line.GetComponent<wp::TextLabel>()->text, c.line);
    ASSERT_EQ(tryAgain.activeSelf(), c.tryAgain);
    if (!c.tryAgain) continue;
    // Drops what the first attempt logged, so that the one line found afterwards must come from
    // pressing the button.
    s.session.log().Clear();
    tryAgain.GetComponent<wp::Button>()->Press();
    const auto lines = s.session.log().Take();
    // Stops before front is called on a list that may be empty.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_TRUE(lines.front().text.starts_with("No camera available (")) << "asked again";
  }
}

TEST(MainSceneAr, TestCameraFramesReachTheCameraViewsMaterial) {
  MainScene s;
  s.View().SetActive(true);  // as the start button shows it
  s.rt().StartPhase();
  s.rt().Step(1.0F / 60.0F);
  const wp::CameraFeed* feed = s.rt().FindComponent<game::AR_Camera>()->feed();
  ASSERT_NE(feed, nullptr);
  ASSERT_TRUE(feed->isPlaying());
  const wp::Texture& shown = *s.View().GetComponent<wp::Renderer>()->sharedMaterial()->mainTexture;
  // Compares addresses: the material must show the feed's own texture and not a copy, or later
  // frames would never appear on it.
  EXPECT_EQ(&shown, feed->texture().get());

  // The feed's frames come from another thread; the frame loop never waits for them.
  const auto stepUntil = [&](std::uint64_t serialAbove) {
    // Real time, not frame time, limits the wait, so a camera that gives no frames fails the test
    // after ten seconds and does not hang it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shown.serial <= serialAbove && std::chrono::steady_clock::now() < giveUp) {
      s.rt().Step(1.0F / 60.0F);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return shown.serial > serialAbove;
  };
  ASSERT_TRUE(stepUntil(0));
  EXPECT_GT(shown.width, 0);
  // Four bytes a pixel. Width is widened before multiplying, so the product is not worked out in
  // int.
  EXPECT_EQ(shown.rgba.size(), static_cast<std::size_t>(shown.width) * shown.height * 4);
  // The serial is passed by value, so the wait compares with the number at the time of the call
  // and needs a second, newer frame. The first wait alone would pass with a picture that froze.
  EXPECT_TRUE(stepUntil(shown.serial));
}

}  // namespace
