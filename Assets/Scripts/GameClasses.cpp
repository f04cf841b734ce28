#include "Assets/Scripts/GameClasses.h"

#include "Assets/Scripts/AR_Camera.h"
#include "Assets/Scripts/ActiveGame.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/CloseButtonTutorial.h"
#include "Assets/Scripts/Explore.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/RPoints.h"
#include "Assets/Scripts/Random_Spawner.h"
#include "Assets/Scripts/StepCounter.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "Assets/Scripts/StepDataHandler.h"
#include "Assets/Scripts/Touch_Navigation.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "Assets/Scripts/TutorialManager.h"
#include "engine/core/ClassRegistry.h"

namespace game {

void RegisterGameClasses(wp::ClassRegistry& registry) {
  registry.Add(GameLogic::StaticClass());
  registry.Add(ActiveGame::StaticClass());
  registry.Add(Explore::StaticClass());
  registry.Add(AR_Camera::StaticClass());
  registry.Add(Random_Spawner::StaticClass());
  registry.Add(TrashBehavior::StaticClass());
  registry.Add(RPoints::StaticClass());
  registry.Add(StepCounterConfig::StaticClass());
  registry.Add(StepCounter::StaticClass());
  registry.Add(StepDataHandler::StaticClass());
  registry.Add(Button_Functions::StaticClass());
  registry.Add(AudioManager::StaticClass());
  registry.Add(Touch_Navigatio::StaticClass());
  registry.Add(TutorialManager::StaticClass());
  registry.Add(CloseButtonTutorial::StaticClass());
}

}  // namespace game
