/*
 * Checks which haptics the main scene plays for a trash hit and for reaching the day's step goal.
 * Each test loads the scene in a session, swaps in a service that records into a local vector, and
 * drives the runtime. It compares the whole vector, so an extra or repeated haptic fails as surely
 * as a missing one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "app/GameSession.h"
#include "engine/core/HapticsService.h"
#include "engine/core/Runtime.h"
#include "tests/support/ArUntilAPiece.h"
#include "tests/support/MainSceneOptions.h"

namespace {

/// Haptics that note what was played.
class HeardHaptics final : public wp::HapticsService {
 public:
  // The runtime takes ownership of this object, so it writes to the test's vector, which the test
  // can still read.
  explicit HeardHaptics(std::vector<wp::Haptic>& played) : played_(&played) {}
  void Play(wp::Haptic haptic) override { played_->push_back(haptic); }

 private:
  std::vector<wp::Haptic>* played_;
};

wp::app::SessionOptions Options() {
  wp::app::SessionOptions options = wp::testing::MainSceneOptions();
  options.camera = "test";
  return options;
}

TEST(MainSceneHaptics, ATrashHitTicksInTheHandAndAMissDoesNot) {
  wp::app::GameSession session(Options());
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  std::vector<wp::Haptic> played;
  rt.SetHaptics(std::make_unique<HeardHaptics>(played));
  const auto items = wp::testing::ArUntilAPiece(rt);
  ASSERT_EQ(items.size(), 1U);

  rt.Tap(rt.scene().FindObject("Stage/Tint"));  // not trash
  EXPECT_TRUE(played.empty());
  rt.Tap(items.front()->object());
  EXPECT_EQ(played, std::vector<wp::Haptic>{wp::Haptic::kHit});
}

TEST(MainSceneHaptics, TheDaysGoalMetIsFeltOnce) {
  wp::app::GameSession session(Options());
  session.LoadScene();
  wp::Runtime& rt = session.runtime();
  std::vector<wp::Haptic> played;
  rt.SetHaptics(std::make_unique<HeardHaptics>(played));
  rt.StartPhase();
  const auto hub = rt.FindComponent<game::GameLogic>();
  // One step short of the goal: 4999 must stay silent, 5000 must play.
  hub->Steps = 4999;
  for (int i = 0; i < 10; ++i) rt.Step(1.0F / 60.0F);
  EXPECT_TRUE(played.empty());
  hub->Steps = 5000;
  // Two seconds with Steps still at 5000 would show a haptic repeated on later frames.
  for (int i = 0; i < 120; ++i) rt.Step(1.0F / 60.0F);
  EXPECT_EQ(played, std::vector<wp::Haptic>{wp::Haptic::kGoal});
}

}  // namespace
