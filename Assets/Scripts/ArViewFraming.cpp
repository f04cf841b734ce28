/*
 * Sets the scene camera's position, rotation and field of view each frame, choosing between the
 * values Start read from the scene and the AR ones. Nothing is blended, so the values depend only
 * on the current state and on the turn held since the view came on. Start has to run before the
 * first Update, which falls back on what Start stored.
 */
#include "Assets/Scripts/ArViewFraming.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Camera.h"

namespace game {

const wp::ClassInfo& ArViewFraming::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<ArViewFraming>("ArViewFraming")
                                        .Field("gameLogic", &ArViewFraming::gameLogic)
                                        .Field("arPosition", &ArViewFraming::arPosition)
                                        .Field("arFieldOfView", &ArViewFraming::arFieldOfView)
                                        .Build();
  return info;
}

void ArViewFraming::Start() {
  restPosition_ = gameObject().position();
  restRotation_ = gameObject().rotation();
  restFieldOfView_ = gameObject().GetComponent<wp::Camera>()->fieldOfView;
}

void ArViewFraming::Update() {
  const bool viewOn = gameLogic->gameState == ScreenState::kAR && gameLogic->arToggle;
  gameObject().SetPosition(viewOn ? arPosition : restPosition_);
  const std::optional<wp::Quat> turn = runtime().deviceTurn();
  // Losing the device's turn drops the reference too, so when readings return the camera starts
  // again from its rest rotation.
  if (!viewOn || !turn) turnAtStart_.reset();
  // On this first frame the inverse cancels the same turn, so the camera begins exactly at
  // restRotation_.
  if (viewOn && turn && !turnAtStart_) turnAtStart_ = turn;
  // The device's turn since the view came on, in its own axes, which are the camera's.
  gameObject().SetRotation(turnAtStart_ ? restRotation_ * (glm::inverse(*turnAtStart_) * *turn)
                                        : restRotation_);
  gameObject().GetComponent<wp::Camera>()->fieldOfView = viewOn ? arFieldOfView : restFieldOfView_;
}

}  // namespace game
