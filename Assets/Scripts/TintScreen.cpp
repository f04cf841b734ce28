#include "Assets/Scripts/TintScreen.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

/// The colour of each screen. The steps orange has red above 1 on purpose: it is written as it is.
wp::Color TargetFor(int gameState) {
  if (gameState == 3) return {0.16F, 0.53F, 0.13F, 0.4F};  // explore: green
  if (gameState == 2) return {0.16F, 0.46F, 0.75F, 0.4F};  // AR: blue
  if (gameState == 1) return {1.05F, 0.39F, 0, 0.3F};      // steps: orange
  if (gameState >= 4) return {0, 0, 0, 0.6F};              // overlays: a dark veil
  return {0, 0, 0, 0};                                     // home: clear
}

}  // namespace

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
  const float t = wp::ApproachFraction(colorChangeSpeed, runtime().deltaTime());
  tint->color = wp::LerpUnclamped(current, target, t);
}

}  // namespace game
