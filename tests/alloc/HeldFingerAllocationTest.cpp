#include <gtest/gtest.h>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "app/GameSession.h"
#include "engine/widgets/FingerRules.h"
#include "tests/alloc/AllocationCounter.h"
#include "tests/support/MainSceneOptions.h"

namespace {

using wp::testing::AllocationCounter;

// A finger held on the screen, trembling within the slop as a real one does, and a finger
// dragging across it: each frame takes the finger's change, runs the rules and the frame step,
// and allocates nothing beyond its log lines.
TEST(HeldFinger, AllocatesNothingFrameAfterFrame) {
  for (const bool dragging : {false, true}) {
    SCOPED_TRACE(dragging ? "dragging" : "held");
    wp::app::GameSession session(wp::testing::MainSceneOptions());
    session.LoadScene();
    wp::Runtime& rt = session.runtime();
    rt.FindComponent<game::GameLogic>()->gameState = game::ScreenState::kHome;
    rt.StartPhase();
    wp::FingerRules fingers(rt);
    const wp::Vec2 at{540, 1300};
    fingers.Take({1, wp::TouchPhase::kBegan, at});
    double held = 0;
    for (int i = 0; i < 400; ++i) {
      const float x = dragging ? static_cast<float>(i % 200) * 2 : static_cast<float>(i % 3);
      const auto linesBefore = session.log().entries().size();
      AllocationCounter::Start();
      fingers.Take({1, wp::TouchPhase::kMoved, at + wp::Vec2(x, 0)});
      fingers.BeginFrame(1.0 / 60.0);
      held = rt.input().holdSeconds();
      rt.Step(1.0 / 60.0);
      fingers.EndFrame();
      const long allocated = AllocationCounter::Stop();
      const auto lines = session.log().entries().size() - linesBefore;
      if (i >= 100) {
        EXPECT_LE(allocated, static_cast<long>(lines)) << "frame " << i;
      }
    }
    EXPECT_EQ(held > 0, !dragging);
  }
}

}  // namespace
