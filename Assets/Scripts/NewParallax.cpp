#include "Assets/Scripts/NewParallax.h"

#include <array>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

/// Target x for steps, AR and explore, in the order of their screen states.
constexpr std::array<float, 3> kMainScreenX = {8.3F, -2.3F, -12.3F};
/// Target x for home, the overlays and anything out of range.
constexpr float kOtherX = 4.4F;
constexpr float kTargetY = 5.84F;
constexpr float kTargetZ = 0;

/// The anchor's target for a screen state: an absolute world position.
wp::Vec3 TargetFor(int gameState) {
  const float x = ScreenState::IsMainScreen(gameState)
                      ? kMainScreenX[static_cast<std::size_t>(gameState - ScreenState::kSteps)]
                      : kOtherX;
  return {x, kTargetY, kTargetZ};
}

}  // namespace

const wp::ClassInfo& NewParallax::StaticClass() {
  using P = NewParallax;
  static const wp::ClassInfo info = wp::ClassBuilder<P>("NewParallax")
                                        .Field("gameLogic", &P::gameLogic)
                                        .Field("AnchorPoint", &P::AnchorPoint)
                                        .Field("SnowLayer", &P::SnowLayer)
                                        .Field("TreeLayer", &P::TreeLayer)
                                        .Field("SkyLayer", &P::SkyLayer)
                                        .Field("moveSpeed", &P::moveSpeed)
                                        .Field("snowParallax", &P::snowParallax)
                                        .Field("treeParallax", &P::treeParallax)
                                        .Field("skyParallax", &P::skyParallax)
                                        .Build();
  return info;
}

void NewParallax::Start() {
  anchorStartPos = AnchorPoint->position();
  snowStartPos = SnowLayer->position();
  treeStartPos = TreeLayer->position();
  skyStartPos = SkyLayer->position();
}

void NewParallax::Update() {
  targetPosition = TargetFor(gameLogic->gameState);

  const float t = wp::ApproachFraction(moveSpeed, runtime().deltaTime());
  AnchorPoint->SetPosition(wp::LerpUnclamped(AnchorPoint->position(), targetPosition, t));

  // Placed afresh from the start positions, so the layers never drift.
  const wp::Vec3 d = AnchorPoint->position() - anchorStartPos;
  SnowLayer->SetPosition(snowStartPos + d * snowParallax);
  TreeLayer->SetPosition(treeStartPos + d * treeParallax);
  SkyLayer->SetPosition(skyStartPos + d * skyParallax);
}

}  // namespace game
