/*
 * Eases the companion's object towards one of two local positions and switches its two prompts to
 * match. Everything is worked out afresh each frame from the hub's flag and screen state, so
 * changing those is enough and the next Update follows.
 */
#include "Assets/Scripts/NPC.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

const wp::ClassInfo& NPC::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<NPC>("NPC")
                                        .Group("References")
                                        .Field("gameLogic", &NPC::gameLogic)
                                        .Field("npcObject", &NPC::npcObject)
                                        .Field("interact", &NPC::interact)
                                        .Field("interactSmall", &NPC::interactSmall)
                                        .Field("npcSpeach", &NPC::npcSpeach)
                                        .Group("NPC Positions")
                                        .Field("YesNpc", &NPC::YesNpc)
                                        .Field("NoNpc", &NPC::NoNpc)
                                        .Group("Movement")
                                        .Field("moveSpeed", &NPC::moveSpeed)
                                        .Build();
  return info;
}

void NPC::Start() {
  // Only picks the target: the object stays where the scene put it and glides from there in
  // Update.
  targetPos = gameLogic->npcToggle ? YesNpc : NoNpc;
}

void NPC::Update() {
  const bool present = gameLogic->npcToggle;
  targetPos = present ? YesNpc : NoNpc;

  const float t = wp::ApproachFraction(moveSpeed, runtime().deltaTime());
  // Starts from the object's current position, so a flag flipped halfway turns the glide round
  // without a jump.
  npcObject->SetLocalPosition(wp::LerpUnclamped(npcObject->localPosition(), targetPos, t));

  // The speech object is only consulted while the companion is present.
  const bool waiting =
      present && !npcSpeach->IsActive() && gameLogic->gameState == ScreenState::kExplore;
  // While the companion is present, leaving explore or starting the speech hides this prompt and
  // leaves interactSmall on.
  interact->SetActive(waiting);
  interactSmall->SetActive(present);
}

}  // namespace game
