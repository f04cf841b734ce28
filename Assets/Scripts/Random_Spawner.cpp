#include "Assets/Scripts/Random_Spawner.h"

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

// The spawn box, in world coordinates, in front of the camera image.
constexpr float kMinX = -10;
constexpr float kMaxX = 0;
constexpr float kMinY = -6;
constexpr float kMaxY = 3;
constexpr float kZ = -7;
constexpr float kMaxAngle = 360;

}  // namespace

const wp::ClassInfo& Random_Spawner::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<Random_Spawner>("Random_Spawner")
                                        .Field("Trash", &Random_Spawner::Trash)
                                        .Field("gameLogic", &Random_Spawner::gameLogic)
                                        .Field("spawnInterval", &Random_Spawner::spawnInterval)
                                        .Build();
  return info;
}

void Random_Spawner::Update() {
  // The timer runs on every screen, so turning the view on after a while spawns at once.
  timer += runtime().deltaTime();
  if (gameLogic->gameState == ScreenState::kAR && gameLogic->arToggle && timer >= spawnInterval) {
    SpawnTrash();
    // Only a spawn that worked resets the timer; the excess is dropped.
    timer = 0;
  }
}

void Random_Spawner::SpawnTrash() {
  wp::Random& random = runtime().random();
  // The order of the draws is part of what a seed repeats.
  const float x = random.Range(kMinX, kMaxX);
  const float y = random.Range(kMinY, kMaxY);
  const float angleX = random.Range(0, kMaxAngle);
  const float angleY = random.Range(0, kMaxAngle);
  const float angleZ = random.Range(0, kMaxAngle);
  runtime().Instantiate(Trash, wp::Vec3(x, y, kZ),
                        wp::QuatFromEuler(wp::Vec3(angleX, angleY, angleZ)));
}

}  // namespace game
