#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "app/GameSession.h"
#include "app/Paths.h"
#include "engine/core/HapticsService.h"
#include "engine/core/Runtime.h"

namespace {

/// Haptics that note what was played.
class HeardHaptics final : public wp::HapticsService {
 public:
  explicit HeardHaptics(std::vector<wp::Haptic>& played) : played_(&played) {}
  void Play(wp::Haptic haptic) override { played_->push_back(haptic); }

 private:
  std::vector<wp::Haptic>* played_;
};

TEST(MainSceneHaptics, ATrashHitTicksInTheHandAndAMissDoesNot) {
  wp::app::SessionOptions options;
  options.assetsRoot = wp::app::AssetsRoot();
  options.scene = wp::app::MainScene();
  options.today = "20261223";
  options.camera = "test";
  wp::app::GameSession session(options);
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  std::vector<wp::Haptic> played;
  rt.SetHaptics(std::make_unique<HeardHaptics>(played));
  const auto hub = rt.FindComponent<game::GameLogic>();
  hub->gameState = game::ScreenState::kAR;
  hub->arToggle = true;
  rt.StartPhase();
  for (int i = 0; i < 70; ++i) rt.Step(1.0F / 60.0F);  // a piece of trash comes
  const auto items = rt.scene().LiveComponents(game::TrashBehavior::StaticClass());
  ASSERT_EQ(items.size(), 1U);

  rt.Tap(rt.scene().FindObject("Stage/Tint"));  // not trash
  EXPECT_TRUE(played.empty());
  rt.Tap(items.front()->object());
  EXPECT_EQ(played, std::vector<wp::Haptic>{wp::Haptic::kHit});
}

}  // namespace
