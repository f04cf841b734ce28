/*
 * Moves its own game object towards a pose chosen from the hub's screen state. Each Update asks
 * TargetPose for the goal, then moves position, rotation and scale part of the way from their
 * current values, so a screen change in mid-move bends the path instead of restarting it.
 */
#include "Assets/Scripts/PlayerRotate.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& PlayerRotate::StaticClass() {
  using P = PlayerRotate;
  static const wp::ClassInfo info = wp::ClassBuilder<P>("PlayerRotate")
                                        .Field("gameLogic", &P::gameLogic)
                                        .Field("defaultPos", &P::defaultPos)
                                        .Field("defaultRot", &P::defaultRot)
                                        .Field("state1Pos", &P::state1Pos)
                                        .Field("state1Rot", &P::state1Rot)
                                        .Field("state3Pos", &P::state3Pos)
                                        .Field("state3Rot", &P::state3Rot)
                                        .Field("arPos", &P::arPos)
                                        .Field("arRot", &P::arRot)
                                        .Field("moveSpeed", &P::moveSpeed)
                                        .Field("scaleSpeed", &P::scaleSpeed)
                                        .Build();
  return info;
}

PlayerRotate::Pose PlayerRotate::TargetPose(int gameState, bool cameraView) const {
  // Explore has the "default" pair and home the "state3" pair; the names are historical.
  if (gameState == ScreenState::kExplore) return {defaultPos, defaultRot, kStageScale};
  // AR with the camera view off falls through to the last line and shares the home pose.
  if (gameState == ScreenState::kAR && cameraView) return {arPos, arRot, kCameraViewScale};
  if (gameState == ScreenState::kSteps) return {state1Pos, state1Rot, kStageScale};
  return {state3Pos, state3Rot, kStageScale};
}

void PlayerRotate::Update() {
  const int state = gameLogic->gameState;
  // arToggle counts only on the AR screen; left on elsewhere, it does not change the pose.
  const Pose target = TargetPose(state, state == ScreenState::kAR && gameLogic->arToggle);
  const wp::Quat targetRotation = wp::QuatFromEuler(target.rotation);

  wp::GameObject& self = gameObject();
  const float dt = runtime().deltaTime();

  // Position takes this fraction, while rotation passes dt * moveSpeed directly: at speed 3 and a
  // frame of 0.02 seconds, Nlerp gets 0.06.
  const float moveT = wp::ApproachFraction(moveSpeed, dt);
  self.SetPosition(wp::LerpUnclamped(self.position(), target.position, moveT));
  // Nlerp clamps its t, so a rate of 0 or below holds the rotation as well.
  self.SetRotation(wp::Nlerp(self.rotation(), targetRotation, dt * moveSpeed));

  // Scale has a rate of its own, so it may settle sooner or later than the move. Entering the
  // camera view shrinks the mascot from 42.4 towards 23.8.
  const float scaleT = wp::ApproachFraction(scaleSpeed, dt);
  self.SetLocalScale(wp::LerpUnclamped(self.localScale(), wp::Vec3(target.scale), scaleT));
}

}  // namespace game
