/*
 * Fills a registry with the class infos a game scene draws on, first the engine's widgets and then
 * the game's own classes. Each game class hands over its info through its StaticClass, and the
 * registry belongs to the caller, so nothing is kept here between calls. A new component needs
 * both its include above and its own line in the list below.
 */
#include "Assets/Scripts/GameClasses.h"

#include "Assets/Scripts/AR_Camera.h"
#include "Assets/Scripts/ActiveGame.h"
#include "Assets/Scripts/ArViewFraming.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/CameraNotice.h"
#include "Assets/Scripts/ChoiceMarks.h"
#include "Assets/Scripts/CloseButtonTutorial.h"
#include "Assets/Scripts/DailyGoal.h"
#include "Assets/Scripts/DistanceLabel.h"
#include "Assets/Scripts/Explore.h"
#include "Assets/Scripts/FriendCountdown.h"
#include "Assets/Scripts/FriendTalk.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/HiddenPageNotice.h"
#include "Assets/Scripts/HitBurst.h"
#include "Assets/Scripts/LeafColorChanger.h"
#include "Assets/Scripts/MascotLife.h"
#include "Assets/Scripts/MascotMood.h"
#include "Assets/Scripts/Milestones.h"
#include "Assets/Scripts/NPC.h"
#include "Assets/Scripts/NewParallax.h"
#include "Assets/Scripts/Parallax.h"
#include "Assets/Scripts/PetSave.h"
#include "Assets/Scripts/PlayerRotate.h"
#include "Assets/Scripts/PlayerSkins.h"
#include "Assets/Scripts/RPoints.h"
#include "Assets/Scripts/Random_Spawner.h"
#include "Assets/Scripts/ReturnGreeting.h"
#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/StatNumbers.h"
#include "Assets/Scripts/StatRises.h"
#include "Assets/Scripts/StepCounter.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "Assets/Scripts/StepDataHandler.h"
#include "Assets/Scripts/StepWeekChart.h"
#include "Assets/Scripts/TintScreen.h"
#include "Assets/Scripts/Touch_Navigation.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "Assets/Scripts/TrashHit.h"
#include "Assets/Scripts/TrashPiece.h"
#include "Assets/Scripts/TutorialManager.h"
#include "Assets/Scripts/WalkKeyHint.h"
#include "Assets/Scripts/WalkMode.h"
#include "engine/core/ClassRegistry.h"
#include "engine/widgets/WidgetClasses.h"

namespace game {

void RegisterGameClasses(wp::ClassRegistry& registry) {
  // A game scene is made of the engine's widgets as much as of the game's own classes.
  wp::RegisterWidgetClasses(registry);
  // GameLogic builds its info in a function-local static: the first call creates it, later calls
  // return the same object, and the reference stays good until the program ends.
  registry.Add(GameLogic::StaticClass());
  registry.Add(ActiveGame::StaticClass());
  // Explore has no fields and no behaviour, yet it is a component that scene objects may carry, so
  // it is listed like the rest.
  registry.Add(Explore::StaticClass());
  registry.Add(PlayerRotate::StaticClass());
  registry.Add(NewParallax::StaticClass());
  registry.Add(Parallax::StaticClass());
  registry.Add(TintScreen::StaticClass());
  registry.Add(NPC::StaticClass());
  registry.Add(PlayerSkins::StaticClass());
  registry.Add(MascotMood::StaticClass());
  registry.Add(MascotLife::StaticClass());
  // FriendTalk refers to DailyGoal, which is added further down. Its StaticClass names its own
  // fields and is not handed the registry, so it can run before DailyGoal's line. FriendLines,
  // which it calls for its words, is no component and has no class info, hence no line here.
  registry.Add(FriendTalk::StaticClass());
  registry.Add(LeafColorChanger::StaticClass());
  registry.Add(ChoiceMarks::StaticClass());
  registry.Add(AR_Camera::StaticClass());
  registry.Add(ArViewFraming::StaticClass());
  registry.Add(CameraNotice::StaticClass());
  registry.Add(Random_Spawner::StaticClass());
  registry.Add(TrashBehavior::StaticClass());
  registry.Add(RPoints::StaticClass());
  registry.Add(TrashHit::StaticClass());
  registry.Add(TrashPiece::StaticClass());
  registry.Add(HitBurst::StaticClass());
  registry.Add(RiseFloat::StaticClass());
  registry.Add(StatRises::StaticClass());
  registry.Add(StatNumbers::StaticClass());
  registry.Add(StepCounterConfig::StaticClass());
  registry.Add(StepCounter::StaticClass());
  registry.Add(StepDataHandler::StaticClass());
  registry.Add(StepWeekChart::StaticClass());
  // DistanceLabel, and FriendCountdown after it, follow their Refs to GameLogic and to the text
  // labels in Update without testing them, so registering them is not enough: the scene must also
  // set those fields.
  registry.Add(DistanceLabel::StaticClass());
  registry.Add(FriendCountdown::StaticClass());
  registry.Add(Button_Functions::StaticClass());
  registry.Add(AudioManager::StaticClass());
  // The class name ends in "Navigatio" although its header is Touch_Navigation.h; the name here
  // has to match the declaration.
  registry.Add(Touch_Navigatio::StaticClass());
  registry.Add(TutorialManager::StaticClass());
  registry.Add(CloseButtonTutorial::StaticClass());
  registry.Add(WalkKeyHint::StaticClass());
  registry.Add(WalkMode::StaticClass());
  registry.Add(PetSave::StaticClass());
  registry.Add(ReturnGreeting::StaticClass());
  registry.Add(DailyGoal::StaticClass());
  registry.Add(HiddenPageNotice::StaticClass());
  registry.Add(Milestones::StaticClass());
}

}  // namespace game
