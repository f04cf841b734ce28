#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// The explore companion: glides its object between an away and a present position as the
/// hub's companion flag says, and shows its two prompts.
class NPC final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  // "References"
  wp::Ref<GameLogic> gameLogic;
  wp::ObjectRef npcObject;      ///< glides, in local positions
  wp::ObjectRef interact;       ///< on explore while the companion waits to be talked to
  wp::ObjectRef interactSmall;  ///< on every screen while the companion is present
  wp::ObjectRef npcSpeach;      ///< the talk's speech; hides `interact` while active

  // "NPC Positions": local to npcObject's parent.
  wp::Vec3 YesNpc{-0.0167F, -0.00192F, -0.11897F};  ///< present
  wp::Vec3 NoNpc{-0.184F, 0.402F, 0.17F};           ///< away

  // "Movement"
  float moveSpeed = 3;  ///< per second

  void Start() override;
  void Update() override;

 private:
  wp::Vec3 targetPos{0, 0, 0};
};

}  // namespace game
