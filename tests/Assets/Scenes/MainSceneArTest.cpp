#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Scripts/AR_Camera.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/HitBurst.h"
#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/core/SoundService.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/UiLayout.h"

namespace {

constexpr wp::Vec2 kScreen{1080, 1920};  // a portrait phone

/// The game's main scene, loaded, with the camera view on in the AR screen.
struct MainScene {
  wp::app::GameSession session;

  MainScene() : session(Options()) {
    session.LoadScene();
    const auto hub = rt().FindComponent<game::GameLogic>();
    hub->gameState = game::ScreenState::kAR;
    hub->arToggle = true;
    hub->blue = 50;
  }
  static wp::app::SessionOptions Options() {
    wp::app::SessionOptions options;
    options.assetsRoot = wp::app::AssetsRoot();
    options.scene = wp::app::MainScene();
    options.today = "20261223";
    options.camera = "test";
    return options;
  }
  wp::Runtime& rt() { return session.runtime(); }
  wp::GameObject& View() { return *rt().scene().FindObject("ARView"); }
};

TEST(MainSceneAr, TheSpawnBoxIsInViewAndTheCameraImageFillsTheScreen) {
  MainScene s;
  const wp::TapPicker picker(s.rt(), kScreen);
  for (const float x : {-10.0F, 0.0F}) {
    for (const float y : {-6.0F, 3.0F}) {
      const std::optional<wp::Vec2> p = picker.Project(wp::Vec3(x, y, -7));
      ASSERT_TRUE(p) << x << ", " << y;
      EXPECT_TRUE(p->x >= 0 && p->x <= kScreen.x && p->y >= 0 && p->y <= kScreen.y)
          << x << ", " << y << " shows at " << p->x << ", " << p->y;
    }
  }

  // The camera view quad lies behind the box and reaches past every edge of the screen.
  wp::GameObject& view = s.View();
  EXPECT_LT(view.position().z, -7);
  const wp::Vec2 half = view.GetComponent<wp::Renderer>()->size * 0.5F;
  wp::Vec2 low(1e9F);
  wp::Vec2 high(-1e9F);
  for (const float x : {-half.x, half.x}) {
    for (const float y : {-half.y, half.y}) {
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
  for (int i = 0; i < 70; ++i) s.rt().Step(1.0F / 60.0F);
  const auto items = s.rt().scene().LiveComponents(game::TrashBehavior::StaticClass());
  ASSERT_EQ(items.size(), 1U);
  const wp::ObjectRef item = items.front()->object();

  const wp::TapPicker picker(s.rt(), kScreen);
  EXPECT_EQ(picker.Tap(*picker.Project(item->position())), item);
  const auto hub = s.rt().FindComponent<game::GameLogic>();
  EXPECT_EQ(hub->RPoints, 10);
  EXPECT_FLOAT_EQ(hub->blue, 55);
  s.rt().Step(1.0F / 60.0F);
  EXPECT_FALSE(item.IsValid());
}

/// The effects played, by clip name.
class EffectsHeard final : public wp::SoundService {
 public:
  explicit EffectsHeard(std::vector<std::string>& heard) : heard_(&heard) {}
  void Play(std::uint64_t /*player*/, const wp::AudioClip& clip, wp::SoundKind kind,
            float /*volume*/, bool /*loop*/) override {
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
  const wp::Vec3 place = items.front()->gameObject().position();
  const wp::TapPicker picker(s.rt(), kScreen);
  const wp::Vec2 onScreen = *picker.Project(place);
  picker.Tap(onScreen);
  s.rt().Step(1.0F / 60.0F);
  EXPECT_EQ(heard, std::vector<std::string>{"trash-pickup"});

  const auto bursts = s.rt().scene().LiveComponents(game::HitBurst::StaticClass());
  ASSERT_EQ(bursts.size(), 1U);
  const wp::GameObject& burst = bursts.front()->gameObject();
  EXPECT_LT(glm::distance(burst.position(), place), 1e-4F);
  const float alpha = burst.GetComponent<wp::SpriteRenderer>()->color.a;
  const float scale = burst.localScale().x;

  // The "+10" is a float of its own, over the piece's place on the screen and rising.
  const wp::GameObject* rise = nullptr;
  for (const wp::Component* c : s.rt().scene().LiveComponents(game::RiseFloat::StaticClass())) {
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
  EXPECT_LT(wp::UiLayout::RectOf(*rise)->center.y, start.y - 10);

  // A second later both are gone and nothing moves any more.
  for (int i = 0; i < 60; ++i) s.rt().Step(1.0F / 60.0F);
  EXPECT_TRUE(s.rt().scene().LiveComponents(game::HitBurst::StaticClass()).empty());
  for (const wp::Component* c : s.rt().scene().LiveComponents(game::RiseFloat::StaticClass())) {
    EXPECT_NE(c->gameObject().parent().TryGet(), nullptr) << "a one-off float is left over";
  }
}

TEST(MainSceneAr, TestCameraFramesReachTheCameraViewsMaterial) {
  MainScene s;
  s.rt().StartPhase();
  const wp::CameraFeed* feed = s.rt().FindComponent<game::AR_Camera>()->webCamForTest();
  ASSERT_NE(feed, nullptr);
  ASSERT_TRUE(feed->isPlaying());
  const wp::Texture& shown = *s.View().GetComponent<wp::Renderer>()->sharedMaterial()->mainTexture;
  EXPECT_EQ(&shown, feed->texture().get());

  // The feed's frames come from another thread; the frame loop never waits for them.
  const auto stepUntil = [&](std::uint64_t serialAbove) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shown.serial <= serialAbove && std::chrono::steady_clock::now() < giveUp) {
      s.rt().Step(1.0F / 60.0F);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return shown.serial > serialAbove;
  };
  ASSERT_TRUE(stepUntil(0));
  EXPECT_GT(shown.width, 0);
  EXPECT_EQ(shown.rgba.size(), static_cast<std::size_t>(shown.width) * shown.height * 4);
  EXPECT_TRUE(stepUntil(shown.serial));
}

}  // namespace
