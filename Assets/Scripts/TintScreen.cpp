/*
 * Fades a tint toward the colour chosen for the current game state, a step each frame. The tint's
 * own colour is the only record of progress, so a state change halfway through a fade carries on
 * from the colour reached by then.
 */
#include "Assets/Scripts/TintScreen.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"

namespace game {

wp::Color TintScreen::TargetFor(const int gameState) {
  using namespace ScreenState;
  // The steps orange has red above 1 on purpose: it is written as it is.
  if (gameState == kExplore) return {0.16F, 0.53F, 0.13F, 0.4F};  // green
  if (gameState == kAR) return {0.16F, 0.46F, 0.75F, 0.4F};       // blue
  if (gameState == kSteps) return {1.05F, 0.39F, 0, 0.3F};        // orange
  // A range rather than one value: any state from kInfo up that no line above matched gets the
  // veil, and whatever remains falls through to clear.
  if (gameState >= kInfo) return {0, 0, 0, 0.6F};                 // information: a dark veil
  return {0, 0, 0, 0};                                            // home: clear
}

const wp::ClassInfo& TintScreen::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<TintScreen>("TintScreen")
                                        .Field("gameLogic", &TintScreen::gameLogic)
                                        .Field("tint", &TintScreen::tint)
                                        .Field("colorChangeSpeed", &TintScreen::colorChangeSpeed)
                                        .Build();
  return info;
}

void TintScreen::Update() {
  const wp::Color current = tint->color;
  const wp::Color target = TargetFor(gameLogic->gameState);
  // The share of the remaining distance to cover in this frame, taken from the frame time as well
  // as the speed.
  const float t = wp::ApproachFraction(colorChangeSpeed, runtime().deltaTime());
  tint->color = wp::LerpUnclamped(current, target, t);
}

}  // namespace game
