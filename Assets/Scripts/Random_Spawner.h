#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace game {

/// Clones the trash template at a random place and angle in the fixed spawn box, at most one
/// every spawnInterval seconds, while the camera view is on in the AR screen.
class Random_Spawner final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// The trash item template; it carries a TrashBehavior and a collider.
  wp::TemplateRef Trash;
  /// Source of gameState and arToggle.
  wp::Ref<GameLogic> gameLogic;
  /// Least seconds between two spawns.
  float spawnInterval = 1;

  void Update() override;

  /// Seconds since the last spawn (tests read it).
  [[nodiscard]] float timerForTest() const { return timer; }

 private:
  void SpawnTrash();

  float timer = 0;
};

}  // namespace game
