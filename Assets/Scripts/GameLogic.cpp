/*
 * Runs the hub's frame step and the fades between screens. Update publishes the stats to the bars,
 * caps them, turns counted steps into orange, calls the friend and drains the stats on a timer. A
 * changed gameState leads through ActiveItems to FadeObject, which starts one FadeGroup routine
 * per object and notes it in fades_, so that a later change can stop it.
 */
#include "Assets/Scripts/GameLogic.h"

#include <algorithm>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

std::uint64_t FadeKey(wp::ObjectRef object) {
  // Index 5 with generation 2 gives 5 * 2^32 + 2, so a reused index with a new generation gets a
  // key of its own. The cast comes before the shift because a 32-bit value cannot be shifted by
  // 32.
  return (static_cast<std::uint64_t>(object.id().index) << 32U) | object.id().generation;
}

}  // namespace

const wp::ClassInfo& GameLogic::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<GameLogic>("GameLogic")
                                        .Field("gameState", &GameLogic::gameState)
                                        .Field("arToggle", &GameLogic::arToggle)
                                        .Field("npcToggle", &GameLogic::npcToggle)
                                        .Field("ActiveButtonScale", &GameLogic::ActiveButtonScale)
                                        .Group("Game Scoring")
                                        .Field("Steps", &GameLogic::Steps)
                                        .Field("distanceWalked", &GameLogic::distanceWalked)
                                        .Field("RPoints", &GameLogic::RPoints)
                                        .Field("GPoints", &GameLogic::GPoints)
                                        .Group("Mascot stats")
                                        .Field("orange", &GameLogic::orange)
                                        .Field("blue", &GameLogic::blue)
                                        .Field("green", &GameLogic::green)
                                        .Field("Happyness", &GameLogic::Happyness)
                                        .Group("Bars")
                                        .Field("greenBar", &GameLogic::greenBar)
                                        .Field("orangeBar", &GameLogic::orangeBar)
                                        .Field("blueBar", &GameLogic::blueBar)
                                        .Group("Temp values")
                                        .Field("tempSteps", &GameLogic::tempSteps)
                                        .Field("tempDistance", &GameLogic::tempDistance)
                                        .Field("stepsPerOrange", &GameLogic::stepsPerOrange)
                                        .Field("DistancePerBlue", &GameLogic::DistancePerBlue)
                                        .Group("Active Items in each state")
                                        .Field("stepsObjects", &GameLogic::stepsObjects)
                                        .Field("arObjects", &GameLogic::arObjects)
                                        .Field("exploreObjects", &GameLogic::exploreObjects)
                                        .Field("reduceAmount", &GameLogic::reduceAmount)
                                        .Field("statReduceTime", &GameLogic::statReduceTime)
                                        .Group("Fade Settings")
                                        .Field("fadeDuration", &GameLogic::fadeDuration)
                                        .Operation("orangeFill", &GameLogic::orangeFill)
                                        .Operation("maxBarValues", &GameLogic::maxBarValues)
                                        .Operation("ActiveItems", &GameLogic::ActiveItems)
                                        .Build();
  return info;
}

void GameLogic::Start() {
  // Taking over the state first keeps the first Update from seeing a change and starting the same
  // fades again.
  lastGameState = gameState;
  ActiveItems();
}

void GameLogic::Update() {
  Happyness = blue + green + orange;

  // Stats run to 100 and the bars take a fraction: 45 becomes 0.45. The sum and the bars are read
  // before the steps below, so what those change shows on the next frame.
  greenBar->value = green / 100;
  orangeBar->value = orange / 100;
  blueBar->value = blue / 100;

  maxBarValues();
  orangeFill();

  if (gameState != lastGameState) {
    lastGameState = gameState;
    ActiveItems();
  }

  if (gameState != ScreenState::kAR) arToggle = false;

  // The test is strict, so the friend comes at a count of 31. The reset starts the next count from
  // 0.
  if (tempDistance > kCompanionSteps) {
    npcToggle = true;
    tempDistance = 0;
  }

  timer += runtime().deltaTime();
  // statReduceTime needs a positive value from the scene: at its default of 0 this holds on every
  // frame, and each frame would take reduceAmount from the stats.
  if (timer >= statReduceTime) {
    ReduceStats();
    timer = 0;
  }
}

void GameLogic::orangeFill() {
  // Steps beyond stepsPerOrange are dropped by the reset, not carried over.
  if (tempSteps >= stepsPerOrange) {
    tempSteps = 0;
    orange += 1;
  }
}

void GameLogic::maxBarValues() {
  // The loop goes over pointers so that it writes to the members and not to copies.
  for (float* stat : {&orange, &blue, &green}) {
    if (*stat > 100) *stat = 100;
  }
}

void GameLogic::ReduceStats() {
  // The floor keeps a stat from going negative: 3 less 5 becomes 0.
  for (float* stat : {&orange, &blue, &green}) *stat = std::max(0.0F, *stat - reduceAmount);
  runtime().log().Info("Stats reduced!");
}

void GameLogic::ActiveItems() {
  const int state = gameState;
  // A state without a group, such as home, fades all three out. An object listed in two groups
  // ends as the later call says, since that call stops the earlier fade.
  for (const wp::ObjectRef& object : stepsObjects) FadeObject(object, state == ScreenState::kSteps);
  for (const wp::ObjectRef& object : arObjects) FadeObject(object, state == ScreenState::kAR);
  for (const wp::ObjectRef& object : exploreObjects) {
    FadeObject(object, state == ScreenState::kExplore);
  }
}

wp::Ref<wp::FadeGroup> GameLogic::GetFadeGroup(wp::ObjectRef object) {
  wp::GameObject* target = object.TryGet();
  // An object that no longer exists gives an empty Ref, which FadeObject takes as nothing to do.
  if (target == nullptr) return {};
  wp::Ref<wp::FadeGroup> group = target->GetComponent<wp::FadeGroup>();
  return group.IsValid() ? group : target->AddComponent<wp::FadeGroup>();
}

void GameLogic::FadeObject(wp::ObjectRef object, bool turnOn) {
  const wp::Ref<wp::FadeGroup> group = GetFadeGroup(object);
  if (!group.IsValid()) return;

  const std::uint64_t key = FadeKey(object);
  if (const auto older = fades_.find(key); older != fades_.end()) {
    // Left running, an older fade would write alpha against the new one, and an older fade-out
    // would end by deactivating an object just shown. The entry may belong to a routine that has
    // already ended, since finished fades are not removed.
    runtime().StopRoutine(older->second);
    fades_.erase(older);
  }

  wp::RoutineId started = 0;
  if (turnOn) {
    object->SetActive(true);
    // Starting from the current alpha lets a fade that is turned round at 0.4 go on from 0.4
    // without a jump.
    started = runtime().StartRoutine(*this, FadeGroup(group, group->alpha, 1, false));
  } else if (!object->activeSelf()) {
    // Nothing is visible to fade, but alpha goes to 0 so that the next fade-in starts from there.
    group->alpha = 0;
  } else {
    started = runtime().StartRoutine(*this, FadeGroup(group, group->alpha, 0, true));
  }
  if (started != 0) fades_[key] = started;
}

wp::Routine GameLogic::FadeGroup(wp::Ref<wp::FadeGroup> group, float from, float to,
                                 bool deactivateOnEnd) {
  float elapsed = 0;
  // A fadeDuration of 0 or less skips the loop, and with it the division, and goes straight to the
  // end value. Otherwise, 0.25 s into a 0.5 s fade from 1 to 0, alpha is 0.5.
  while (elapsed < fadeDuration) {
    elapsed += runtime().deltaTime();
    group->alpha = from + (to - from) * std::clamp(elapsed / fadeDuration, 0.0F, 1.0F);
    co_yield wp::NextFrame{};
  }
  group->alpha = to;
  // Deactivation waits for the end of the fade, as the object would vanish at once otherwise.
  if (deactivateOnEnd) group->gameObject().SetActive(false);
}

}  // namespace game
