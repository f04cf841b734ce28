#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/StepCounter.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/TextLabel.h"

namespace game::testing {

/// A runtime holding the hub with its bars and a step detector wired to two labels and a
/// shared settings object, as the main scene has them; tests change the wiring before Start.
struct PedometerScene {
  /// `prefsFile`: a store kept in that file (else one in memory); `today`: the date service.
  explicit PedometerScene(const std::optional<std::filesystem::path>& prefsFile = std::nullopt,
                          const std::string& today = "20261223");

  /// Runs the start phase with `reading` on the accelerometer.
  void Start(wp::Vec3 reading = kDown);
  /// One frame of 1/60 s with `reading` on the accelerometer.
  void Frame(wp::Vec3 reading);
  /// `steps` frames that each change the reading by 1.5 g.
  void Walk(int steps);

  static constexpr wp::Vec3 kDown{0, 0, -1};  ///< lying flat, screen up
  static constexpr wp::Vec3 kUp{0, 0, 0.5F};  ///< 1.5 g away from kDown

  wp::LogCollector log;  // outlives the runtime, whose store may still write to the log
  wp::Runtime rt;
  std::shared_ptr<StepCounterConfig> config;
  wp::Ref<GameLogic> hub;
  wp::Ref<wp::TextLabel> stepsLabel;
  wp::Ref<wp::TextLabel> distanceLabel;
  wp::Ref<StepCounter> counter;

 private:
  wp::Vec3 last_ = kDown;
};

}  // namespace game::testing
