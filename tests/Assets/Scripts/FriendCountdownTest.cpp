/*
 * Tests the countdown to the friend's arrival, first as plain arithmetic and then through the two
 * text labels. The fixture's component reads the hub at each frame step, so a test changes the hub
 * or the speech object, steps once and compares both texts.
 */
#include "Assets/Scripts/FriendCountdown.h"

#include <gtest/gtest.h>

#include "engine/widgets/TextLabel.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

// The result is 31 minus the count, but at least 1: 19 gives 12, and 31 still gives 1 rather than
// 0.
TEST(FriendCountdown, TheFriendComesAtTheStepThatTakesTheCountPastThirty) {
  const struct {
    int tempDistance;
    int left;
  } cases[] = {{0, 31}, {19, 12}, {30, 1}, {31, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(FriendCountdown::StepsLeft(c.tempDistance), c.left) << c.tempDistance;
  }
}

class FriendCountdownTest : public ::testing::Test, public testing::StillHub {
 protected:
  // All references are set before the start phase, and the speech object starts hidden so that the
  // countdown texts come first.
  FriendCountdownTest() {
    countdown = rt.CreateObjectWith<FriendCountdown>("Readouts");
    countdown->gameLogic = hub;
    countdown->exploreText = rt.CreateObject("Hint")->AddComponent<wp::TextLabel>();
    countdown->stepsText = rt.CreateObject("FriendLine")->AddComponent<wp::TextLabel>();
    countdown->speech = rt.CreateObject("Speech");
    countdown->speech->SetActive(false);
    rt.StartPhase();
  }
  std::string Explore() const { return countdown->exploreText->text; }
  std::string Steps() const { return countdown->stepsText->text; }

  wp::Ref<FriendCountdown> countdown;
};

TEST_F(FriendCountdownTest, BothCardsCountDownAndThenSayTheFriendIsHere) {
  hub->tempDistance = 19;
  rt.Step(0.01);
  EXPECT_EQ(Steps(), "Friend arrives in 12 steps");
  EXPECT_EQ(Explore(), "Walk on: a friend comes by in 12 steps.");
  hub->tempDistance = 30;
  // One step left takes the singular "step".
  rt.Step(0.01);
  EXPECT_EQ(Steps(), "Friend arrives in 1 step");
  hub->npcToggle = true;
  hub->tempDistance = 0;
  rt.Step(0.01);
  EXPECT_EQ(Steps(), "Your friend is here: say hello on Explore");
  EXPECT_EQ(Explore(), "Your friend is here: tap Talk to say hello.");
  // An active speech object changes the explore text while npcToggle is still true.
  countdown->speech->SetActive(true);
  rt.Step(0.01);
  EXPECT_EQ(Explore(), "Your friend is talking to you.");
  countdown->speech->SetActive(false);
  hub->npcToggle = false;  // the talk is over: counting again from where the walk stands
  hub->tempDistance = 5;
  rt.Step(0.01);
  EXPECT_EQ(Steps(), "Friend arrives in 26 steps");
}

}  // namespace
}  // namespace game
