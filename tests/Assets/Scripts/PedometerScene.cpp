/*
 * Builds the pedometer objects and feeds them accelerometer readings. Start and Frame set the
 * reading before they run the runtime, so the components see it in that same phase or frame, and
 * both remember it for Walk to alternate from.
 */
#include "tests/Assets/Scripts/PedometerScene.h"

#include "Assets/Scripts/GameClasses.h"
#include "engine/core/DateService.h"
#include "engine/core/PreferenceStore.h"
#include "engine/widgets/Bar.h"

namespace game::testing {

PedometerScene::PedometerScene(const std::optional<std::filesystem::path>& prefsFile,
                               const std::string& today)
    : config(std::make_shared<StepCounterConfig>()) {
  // Attached first, so that messages from registering classes or opening the store are collected
  // too.
  rt.log().AddSink(log.AsSink());
  RegisterGameClasses(rt.classes());
  if (prefsFile) rt.SetPrefs(std::make_unique<wp::PreferenceStore>(*prefsFile, rt.log()));
  rt.SetDate(std::make_unique<wp::FixedDateService>(today));

  hub = rt.CreateObjectWith<GameLogic>("Game");
  hub->statReduceTime = 1e6F;  // no drain during a test
  hub->greenBar = rt.CreateObjectWith<wp::Bar>("GreenBar");
  hub->orangeBar = rt.CreateObjectWith<wp::Bar>("OrangeBar");
  hub->blueBar = rt.CreateObjectWith<wp::Bar>("BlueBar");
  stepsLabel = rt.CreateObjectWith<wp::TextLabel>("StepsCount");
  // Placeholder texts show whether the counter has written to a label.
  stepsLabel->text = "steps";
  distanceLabel = rt.CreateObjectWith<wp::TextLabel>("DistanceValue");
  distanceLabel->text = "distance";

  counter = rt.CreateObjectWith<StepCounter>("Pedometer");
  counter->StepsText = stepsLabel;
  counter->DistanceText = distanceLabel;
  counter->gameLogic = hub;
  counter->config.Reset(config);
}

void PedometerScene::Start(wp::Vec3 reading) {
  last_ = reading;
  rt.input().SetAcceleration(reading);
  rt.StartPhase();
}

void PedometerScene::Frame(wp::Vec3 reading) {
  last_ = reading;
  rt.input().SetAcceleration(reading);
  rt.Step(1.0F / 60.0F);
}

void PedometerScene::Walk(int steps) {
  // From kDown, three steps give kUp, kDown, kUp. A reading that is neither of the two goes to
  // kDown first, and then that first change need not be 1.5 g.
  for (int i = 0; i < steps; ++i) Frame(last_ == kDown ? kUp : kDown);
}

}  // namespace game::testing
