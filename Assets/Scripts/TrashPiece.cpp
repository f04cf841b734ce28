/*
 * Draws a trash item as a flat sprite on a child object. Start reads the parent's lifetime, place
 * and turn once, then sets the sprite's rotation, picture and zero alpha from them. Update ages
 * the piece and derives its alpha from that lifetime, and OnTap passes the tap up to the parent.
 * Facing and KindAt are pure functions of their arguments, so the same item place gives the same
 * result.
 */
#include "Assets/Scripts/TrashPiece.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Assets/Scripts/TrashBehavior.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Camera.h"

namespace game {

namespace {

constexpr float kEdgeOn = 180;  // the most a flat piece can lean: facing away

}  // namespace

const wp::ClassInfo& TrashPiece::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<TrashPiece>("TrashPiece")
                                        .Field("sprite", &TrashPiece::sprite)
                                        .Field("kinds", &TrashPiece::kinds)
                                        .Field("maxTilt", &TrashPiece::maxTilt)
                                        .Field("fadeIn", &TrashPiece::fadeIn)
                                        .Field("fadeOut", &TrashPiece::fadeOut)
                                        .Build();
  return info;
}

// Scales the lean instead of cutting it off: with maxTilt 45, a lean of 120 degrees keeps 120 * 45
// / 180 = 30, so the piece is turned back by 90.
wp::Quat TrashPiece::Facing(wp::Quat itemTurn, wp::Vec3 place, wp::Vec3 eye, float maxTilt) {
  const wp::Vec3 toEye = glm::normalize(eye - place);
  const wp::Vec3 normal = itemTurn * wp::Vec3(0, 0, 1);
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float lean = std::acos(std::clamp(glm::dot(normal, toEye), -1.0F, 1.0F));
  wp::Vec3 axis = glm::cross(normal, toEye);
  if (glm::length(axis) < 1e-6F) {
    // Facing straight towards or away: any axis across the line of sight will do.
    axis = glm::cross(wp::Vec3(0, 1, 0), toEye);
    // The eye is straight above or below, so the up vector gave no axis either.
    if (glm::length(axis) < 1e-6F) axis = wp::Vec3(1, 0, 0);
  }
  const float kept = lean * std::clamp(maxTilt / kEdgeOn, 0.0F, 1.0F);
  return glm::angleAxis(lean - kept, glm::normalize(axis)) * itemTurn;
}

std::size_t TrashPiece::KindAt(wp::Vec3 place, std::size_t count) {
  // The spawner's x is uniform over ten units; its hundredths are as random as the whole.
  const double hundredths = std::floor(std::abs(static_cast<double>(place.x)) * 100);
  // For example, x = -3.25 gives 325, and with 4 kinds 325 mod 4 picks kind 1. The count must be
  // above 0, which Start ensures.
  return static_cast<std::size_t>(std::fmod(hundredths, static_cast<double>(count)));
}

void TrashPiece::Start() {
  const wp::GameObject& item = *gameObject().parent();
  lifeTime_ = item.GetComponent<TrashBehavior>()->lifeTime;
  const wp::Vec3 eye = runtime().FindComponent<wp::Camera>()->gameObject().position();
  const wp::Quat turn = item.rotation();
  // The parent's turn is applied on top of the local one, so it is undone first.
  gameObject().SetLocalRotation(glm::inverse(turn) * Facing(turn, item.position(), eye, maxTilt));
  if (!kinds.empty()) sprite->sprite = kinds[KindAt(item.position(), kinds.size())];
  sprite->color.a = 0;
}

void TrashPiece::Update() {
  age_ += runtime().deltaTime();
  // A fade time of 0 means no fade, and avoids a division by zero.
  const float in = fadeIn > 0 ? age_ / fadeIn : 1;
  const float out = fadeOut > 0 ? (lifeTime_ - age_) / fadeOut : 1;
  // The smaller ramp wins: at age 4.75 of 5 with fadeOut 0.5, out is 0.5 and so is the alpha.
  sprite->color.a = std::clamp(std::min(in, out), 0.0F, 1.0F);
}

void TrashPiece::OnTap() {
  runtime().Tap(gameObject().parent());
}

}  // namespace game
