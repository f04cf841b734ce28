#include "Assets/Scripts/TrashBehavior.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

constexpr float kTapBlue = 5;

}  // namespace

const wp::ClassInfo& TrashBehavior::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<TrashBehavior>("TrashBehavior")
                                        .Field("lifeTime", &TrashBehavior::lifeTime)
                                        .Build();
  return info;
}

void TrashBehavior::Start() {
  gameLogic = runtime().FindComponent<GameLogic>();
  // Scheduled now, so a later change of lifeTime does not move it.
  runtime().Destroy(object(), lifeTime);
}

void TrashBehavior::Update() {
  if (!gameLogic->arToggle) runtime().Destroy(object());
}

void TrashBehavior::OnTap() {
  gameLogic->RPoints += kTapRPoints;
  // Not clamped here: the hub brings blue back to 100 at its next frame step.
  gameLogic->blue += kTapBlue;
  runtime().Destroy(object());
}

}  // namespace game
