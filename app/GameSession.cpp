/*
 * Puts together a runtime with its log, classes, assets and services, then loads a scene into it.
 * The constructor does the first part from the options; ReadScene followed by repeated BuildScene
 * calls does the second, and LoadScene runs both to the end. The parsed file and the build in
 * progress live in members between those calls.
 */
#include "app/GameSession.h"

#include <chrono>
#include <limits>
#include <utility>

#include "Assets/Scripts/GameClasses.h"
#include "engine/core/DateService.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/WallClock.h"
#include "engine/platform/MakeCameraService.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/scene/SceneLoader.h"

namespace wp::app {

std::uint64_t SessionOptions::FreshSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

GameSession::GameSession(const SessionOptions& options)
    : options_(options), runtime_(std::make_unique<Runtime>()) {
  Runtime& rt = *runtime_;
  // Attached before the services are made, so that what they log while being set up is kept.
  rt.log().AddSink(options_.logFilter ? options_.logFilter(log_.AsSink(), rt) : log_.AsSink());
  game::RegisterGameClasses(rt.classes());
  assets_ = std::make_unique<AssetLibrary>(options_.assetsRoot, rt.classes());
  rt.random().Seed(options_.seed);
  if (options_.now) {
    rt.SetWallClock(std::make_unique<FrameWallClock>(*options_.now, [&rt] { return rt.time(); }));
    // With `today` given too, the fixed date set below is used instead of one that follows this
    // clock.
    if (!options_.today) {
      rt.SetDate(std::make_unique<ClockDateService>([&rt] { return rt.wallClock().Now(); }));
    }
  }
  if (options_.today) rt.SetDate(std::make_unique<FixedDateService>(*options_.today));
  if (options_.prefs) {
    PreferenceStore::Clock clock = options_.autosaveClock;
    if (!clock) clock = [&rt] { return rt.time(); };
    rt.SetPrefs(std::make_unique<PreferenceStore>(*options_.prefs, rt.log(), std::move(clock)));
  }
  rt.SetCameras(MakeCameraService(options_.camera, rt.log()));
  if (options_.accelTrace) {
    auto trace =
        std::make_unique<TraceAccelerometer>(TraceAccelerometer::Load(*options_.accelTrace));
    if (const auto notice = trace->DroppedNotice()) rt.log().Warning(*notice);
    rt.SetAccelerometer(std::move(trace));
  }
}

void GameSession::LoadScene() {
  ReadScene();
  while (!BuildScene(std::numeric_limits<std::size_t>::max())) {
  }
}

void GameSession::ReadScene() {
  sceneFile_ = ReadSceneOrThrow(options_.scene);
}

bool GameSession::BuildScene(std::size_t components) {
  if (!build_) {
    build_ = std::make_unique<SceneBuild>(*runtime_, options_.scene, sceneFile_, *assets_);
  }
  if (!build_->Next(components)) return false;
  const SceneReport report = build_->Take();
  build_.reset();
  sceneFile_ = nullptr;  // what was read is the scene now
  // Thrown before RestoreSaved, so saved values are not restored into a faulty scene. The build
  // and the parsed file are already dropped by then, so another try has to begin with ReadScene.
  ThrowFirstError(report);
  runtime_->RestoreSaved();
  return true;
}

}  // namespace wp::app
