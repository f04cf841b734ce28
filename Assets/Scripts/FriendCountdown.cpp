/*
 * Turns the hub's count of steps towards the friend into two sentences, one for each label. Each
 * frame Update reduces the hub's toggle, its count and the speech's active state to one number,
 * and rewrites both labels when it differs from the number shown last. StepsLeft and Steps hold no
 * state, so the texts depend on that number alone.
 */
#include "Assets/Scripts/FriendCountdown.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/NumberText.h"

namespace game {

const wp::ClassInfo& FriendCountdown::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<FriendCountdown>("FriendCountdown")
                                        .Field("gameLogic", &FriendCountdown::gameLogic)
                                        .Field("exploreText", &FriendCountdown::exploreText)
                                        .Field("stepsText", &FriendCountdown::stepsText)
                                        .Field("speech", &FriendCountdown::speech)
                                        .Build();
  return info;
}

int FriendCountdown::StepsLeft(int tempDistance) {
  // With a threshold of 30, a count of 0 gives 31 steps left and a count of 30 gives 1. The floor
  // of 1 covers a count already past the threshold, and keeps the result clear of 0 and -2, which
  // Update uses for other cases.
  return std::max(1, GameLogic::kCompanionSteps + 1 - tempDistance);
}

std::string FriendCountdown::Steps(int count) {
  return wp::FormatInt(count) + (count == 1 ? " step" : " steps");
}

void FriendCountdown::Update() {
  const GameLogic& hub = *gameLogic;
  // Written when they change only: a steady frame builds no texts.
  constexpr int kTalking = -2;
  const int shown = !hub.npcToggle       ? StepsLeft(hub.tempDistance)
                    : speech->IsActive() ? kTalking
                                         : 0;
  // shown_ starts at -1, which no case above yields, so the first update writes both labels.
  if (shown == shown_) return;
  if (shown == kTalking) {
    exploreText->text = "Your friend is talking to you.";
    stepsText->text = "Your friend is talking to you";
  } else if (shown == 0) {
    exploreText->text = "Your friend is here: tap Talk to say hello.";
    stepsText->text = "Your friend is here: say hello on Explore";
  } else {
    // Built in kept buffers, so that a walk's steps cost no allocation once they have grown.
    const std::string left = Steps(shown);
    exploreText->text.assign("Walk on: a friend comes by in ").append(left).append(".");
    stepsText->text.assign("Friend arrives in ").append(left);
  }
  shown_ = shown;
}

}  // namespace game
