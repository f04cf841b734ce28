/*
 * Runs one float at a time, with total_ as its state: nonzero means under way, zero means idle.
 * Add starts or enlarges the float, Update ages it, Show derives position and opacity from the
 * age, and End puts everything back for the next one.
 */
#include "Assets/Scripts/RiseFloat.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

/// The share of the float, at its end, over which it fades out.
constexpr float kFadeShare = 0.35F;

}  // namespace

const wp::ClassInfo& RiseFloat::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<RiseFloat>("RiseFloat")
                                        .Field("label", &RiseFloat::label)
                                        .Field("fade", &RiseFloat::fade)
                                        .Field("duration", &RiseFloat::duration)
                                        .Field("riseHeight", &RiseFloat::riseHeight)
                                        .Field("removeWhenDone", &RiseFloat::removeWhenDone)
                                        .Field("unit", &RiseFloat::unit)
                                        .Operation("Add", &RiseFloat::Add)
                                        .Build();
  return info;
}

void RiseFloat::Add(int amount) {
  if (amount <= 0) return;
  wp::GameObject& self = gameObject();
  if (const wp::GameObject* parent = self.parent().TryGet();
      parent != nullptr && !parent->activeInHierarchy()) {
    return;
  }
  // Read once, before Show first moves the rect; read again during a float, it would take a raised
  // position for home.
  if (!homeKnown_) {
    home_ = self.rect.value().position;
    homeKnown_ = true;
  }
  // Only a new float restarts the clock; a rise that joins one under way does not lengthen it.
  if (total_ == 0) age_ = 0;
  total_ += amount;
  label->text = "+" + wp::FormatInt(total_) + unit;
  self.SetActive(true);
  Show();
}

void RiseFloat::Update() {
  if (total_ == 0) return;
  age_ += runtime().deltaTime();
  if (age_ >= duration) {
    End();
    return;
  }
  Show();
}

void RiseFloat::OnDisable() {
  // Hidden with its screen: the rise is over, not kept for when the screen comes back.
  if (total_ != 0) End();
}

void RiseFloat::Show() {
  // A duration of zero or less counts as finished, which avoids the division.
  const float t = duration > 0 ? std::clamp(age_ / duration, 0.0F, 1.0F) : 1;
  // Halfway, t = 0.5 gives 0.75, so a riseHeight of 80 has climbed 60.
  const float climb = 1 - (1 - t) * (1 - t);  // fast at first, easing to a stop
  gameObject().rect.value().position = home_ - wp::Vec2(0, riseHeight * climb);
  // Stays fully opaque until t reaches 0.65, then falls evenly to 0.
  fade->alpha = std::clamp((1 - t) / kFadeShare, 0.0F, 1.0F);
}

void RiseFloat::End() {
  // Cleared before the object is switched off, so that OnDisable finds no float to end again.
  total_ = 0;
  age_ = 0;
  gameObject().rect.value().position = home_;
  fade->alpha = 0;
  if (removeWhenDone) {
    runtime().Destroy(object());
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace game
