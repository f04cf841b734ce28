#include "Assets/Scripts/WalkMode.h"

#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/UiPicker.h"

namespace game {

namespace {

/// A screen tipped back less than this (its z share of gravity) faces nobody: upright, as in a
/// pocket, or face down. Read in the hand, a phone leans back by more.
constexpr float kUprightZ = -0.35F;
/// The top of the screen pointing down by more than this share: upside down.
constexpr float kUpsideDownY = 0.5F;

}  // namespace

const wp::ClassInfo& WalkMode::StaticClass() {
  using W = WalkMode;
  static const wp::ClassInfo info = wp::ClassBuilder<W>("WalkMode")
                                        .Field("active", &W::active)
                                        .Field("gameLogic", &W::gameLogic)
                                        .Field("stepCounter", &W::stepCounter)
                                        .Field("navigation", &W::navigation)
                                        .Field("screen", &W::screen)
                                        .Field("stepsText", &W::stepsText)
                                        .Field("handle", &W::handle)
                                        .Field("walkRise", &W::walkRise)
                                        .Field("asleep", &W::asleep)
                                        .Field("holdSeconds", &W::holdSeconds)
                                        .Field("selfSeconds", &W::selfSeconds)
                                        .Field("gravityTime", &W::gravityTime)
                                        .Operation("Begin", &W::Begin)
                                        .Operation("End", &W::End)
                                        .Build();
  return info;
}

bool WalkMode::TurnedAway(wp::Vec3 gravity) {
  const float length = glm::length(gravity);
  if (length <= 0) return false;
  const wp::Vec3 down = gravity / length;
  return down.z > kUprightZ || down.y > kUpsideDownY;
}

void WalkMode::Start() {
  screen->SetActive(active);
}

void WalkMode::Update() {
  FollowGravity();
  const wp::Input& input = runtime().input();
  if (waking_) {
    // The finger that ended the walk lifts before the game hears touches again: it is no swipe.
    if (input.touchCount() == 0) Wake();
    return;
  }
  if (!active) {
    const bool away = input.touchCount() == 0 && stepCounter->walking && TurnedAway(gravity_);
    awayFor_ = away ? awayFor_ + runtime().deltaTime() : 0;
    if (awayFor_ >= selfSeconds) Begin();
    return;
  }
  // Only a finger kept on the handle counts; a pocket's brush, a tap or a swipe does nothing.
  bool holding = false;
  for (int i = 0; i < input.touchCount(); ++i) {
    const wp::Touch& touch = input.GetTouch(i);
    const bool down =
        touch.phase != wp::TouchPhase::kEnded && touch.phase != wp::TouchPhase::kCancelled;
    holding = holding || (down && wp::UiPicker::ButtonAt(runtime(), touch.position) == handle);
  }
  heldFor_ = holding ? heldFor_ + runtime().deltaTime() : 0;
  if (heldFor_ >= holdSeconds) {
    End();
    return;
  }
  ShowSteps();
}

void WalkMode::FollowGravity() {
  const float blend = 1 - std::exp(-runtime().deltaTime() / gravityTime);
  gravity_ += (runtime().input().acceleration() - gravity_) * blend;
}

void WalkMode::Begin() {
  if (active) return;
  if (waking_) Wake();
  active = true;
  awayFor_ = 0;
  heldFor_ = 0;
  stepsAtStart_ = gameLogic->Steps;
  shownSteps_ = -1;
  // The steps card is where the walk comes back to; it also puts the camera and the trash away.
  navigation->StepState();
  wasActive_.clear();
  for (const wp::ObjectRef& object : asleep) {
    wasActive_.push_back(object->activeSelf());
    object->SetActive(false);
  }
  screen->SetActive(true);
  ShowSteps();
  runtime().log().Info("Walk mode: on");
}

void WalkMode::End() {
  if (!active) return;
  active = false;
  heldFor_ = 0;
  screen->SetActive(false);
  waking_ = true;
  const int walked = gameLogic->Steps - stepsAtStart_;
  runtime().log().Info("Walk mode: off, " + wp::FormatInt(walked) + " steps");
  walkRise->Add(walked);
}

void WalkMode::Wake() {
  waking_ = false;
  for (std::size_t i = 0; i < asleep.size() && i < wasActive_.size(); ++i) {
    asleep[i]->SetActive(wasActive_[i]);
  }
}

void WalkMode::ShowSteps() {
  if (gameLogic->Steps == shownSteps_) return;
  shownSteps_ = gameLogic->Steps;
  stepsText->text = wp::FormatInt(shownSteps_);
}

}  // namespace game
