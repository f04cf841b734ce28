/*
 * Checks the companion's glide and its two prompts. Each test sets the hub's npcToggle and
 * gameState, runs a frame, and reads the companion's local position and which prompts are active.
 * The flag picks the glide's target, kYes when on and kNo when off. The tests with a missing
 * reference also pin the order within a frame: glide, then speech, then the small prompt, with an
 * error ending that frame's work.
 */
#include "Assets/Scripts/NPC.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/ScreenState.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using namespace ScreenState;

using wp::Vec3;

// Wires an NPC component to a companion, two prompts and a speech object. Tests call StartPhase
// themselves, so they can still clear a reference beforehand.
class NPCTest : public ::testing::Test, public testing::StillHub {
 protected:
  NPCTest() {
    // A moved and scaled parent: the glide must work in its local space.
    const wp::ObjectRef holder = rt.CreateObject("Companion");
    // With this parent, the local position (1, 1, 1) is (5, 2, 2) in the world, so mixing up the
    // two spaces would show in the results.
    holder->SetLocalPosition({3, 0, 0});
    holder->SetLocalScale({2, 2, 2});
    npc = holder->AddComponent<NPC>();
    friendObject = rt.scene().CreateObject("Friend", holder);
    friendObject->SetLocalPosition(kScenePos);
    interact = rt.scene().CreateObject("Interact", friendObject);
    interactSmall = rt.scene().CreateObject("InteractSmall", friendObject);
    speech = rt.CreateObject("Speech");
    speech->SetActive(false);
    npc->gameLogic = hub;
    npc->npcObject = friendObject;
    npc->interact = interact;
    npc->interactSmall = interactSmall;
    npc->npcSpeach = speech;
  }

  const Vec3 kScenePos{1, 1, 1};
  const Vec3 kYes{-0.0167F, -0.00192F, -0.11897F};
  const Vec3 kNo{-0.184F, 0.402F, 0.17F};
  wp::Ref<NPC> npc;
  wp::ObjectRef friendObject, interact, interactSmall, speech;
};

TEST_F(NPCTest, PromptsFollowTheFlagTheSpeechAndTheScreen) {
  rt.StartPhase();
  // The large prompt needs the flag, the explore screen and a hidden speech all at once. The small
  // one follows the flag alone.
  const struct {
    int gameState;
    bool npcToggle;
    bool speechShown;
    bool interact;
    bool interactSmall;
  } cases[] = {
      {kExplore, false, false, false, false}, {kExplore, false, true, false, false},
      {kHome, false, false, false, false},    {kExplore, true, false, true, true},
      {kExplore, true, true, false, true},    {kHome, true, false, false, true},
      {kSteps, true, false, false, true},     {kAR, true, false, false, true},
      {kInfo, true, false, false, true},      {kCredits, true, false, false, true},
      {kSteps, true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "npcToggle " << c.npcToggle << " speech " << c.speechShown
                                      << " gameState " << c.gameState);
    hub->npcToggle = c.npcToggle;
    hub->gameState = c.gameState;
    speech->SetActive(c.speechShown);
    // Both prompts are set every frame, whatever they were.
    interact->SetActive(!c.interact);
    interactSmall->SetActive(!c.interactSmall);
    rt.Step(1.0F / 60.0F);
    EXPECT_EQ(interact->activeSelf(), c.interact);
    EXPECT_EQ(interactSmall->activeSelf(), c.interactSmall);
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(NPCTest, TheSpeechIsOnlyConsultedWhileTheCompanionIsPresent) {
  // With the flag off this empty reference is never read, so the first frame must log nothing and
  // still hide the large prompt.
  npc->npcSpeach = {};
  hub->gameState = kExplore;
  interact->SetActive(true);
  rt.StartPhase();
  rt.Step(1.0F / 60.0F);
  EXPECT_FALSE(interact->activeSelf());
  EXPECT_TRUE(log.entries().empty());

  hub->npcToggle = true;
  // Hidden beforehand, because a finished frame would show it: still hidden afterwards proves the
  // frame stopped at the speech.
  interactSmall->SetActive(false);
  rt.Step(1.0F / 60.0F);
  EXPECT_TRUE(LoggedError("NPC"));
  EXPECT_FALSE(interactSmall->activeSelf());  // the rest of that frame step is skipped
}

TEST_F(NPCTest, GlidesInLocalPositionsAndLandsWhenRateTimesFrameTimeIsOne) {
  rt.StartPhase();
  EXPECT_EQ(friendObject->localPosition(), kScenePos);  // nothing moves at start

  hub->npcToggle = true;
  rt.Step(1.0F / 60.0F);
  // Five percent in a sixtieth of a second means a rate of 3 a second.
  const Vec3 fivePercent = kScenePos + (kYes - kScenePos) * 0.05F;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(friendObject->localPosition()[i], fivePercent[i], 1e-6F);

  // Here 3 * 0.5 is 1.5. The share of the way is capped at 1, so the companion lands exactly on
  // the target and does not overshoot.
  rt.Step(0.5F);
  EXPECT_EQ(friendObject->localPosition(), kYes);

  hub->npcToggle = false;  // the talk has paid out
  rt.Step(1);
  EXPECT_EQ(friendObject->localPosition(), kNo);
  EXPECT_FALSE(interactSmall->activeSelf());
}

TEST_F(NPCTest, ARateOfZeroOrBelowLeavesTheCompanionWhereItIs) {
  rt.StartPhase();
  hub->npcToggle = true;
  // Uncapped from below, a rate of -1 over half a second would push the companion half the
  // distance away from its target.
  for (const float rate : {0.0F, -1.0F}) {
    npc->moveSpeed = rate;
    rt.Step(0.5F);
    EXPECT_EQ(friendObject->localPosition(), kScenePos);
    // The prompts do not depend on the glide and still update.
    EXPECT_TRUE(interactSmall->activeSelf());
  }
}

TEST_F(NPCTest, WithoutTheCompanionObjectTheGlideAndBothPromptsAreSkipped) {
  npc->npcObject = {};
  hub->npcToggle = true;
  rt.StartPhase();
  // The flag is on, so a frame that got as far as the prompts would turn this one on.
  interactSmall->SetActive(false);
  rt.Step(1.0F / 60.0F);
  EXPECT_FALSE(interactSmall->activeSelf());
  EXPECT_TRUE(LoggedError("NPC"));
}

}  // namespace
}  // namespace game
