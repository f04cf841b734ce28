#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <glm/geometric.hpp>

#include "Assets/Scripts/PeakStepDetector.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "engine/core/Input.h"
#include "tools/motions/NonWalkingMotion.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "tests/alloc/AllocationCounter.h"

namespace {

using wp::testing::AllocationCounter;

/// The heap allocations of the walking detector over every reading of `readings`.
long AllocationsOver(const std::vector<wp::TraceAccelerometer::Reading>& readings) {
  const game::StepCounterConfig config;
  game::PeakStepDetector detector;
  AllocationCounter::Start();
  for (const auto& r : readings) (void)detector.Add(r.t, glm::length(r.a), config);
  return AllocationCounter::Stop();
}

// A walk, its start and every kind of motion that is not walking: the detector's state is fixed
// in size, whatever it sees.
TEST(PeakStepDetector, AllocatesNothingPerReading) {
  const auto trace = wp::TraceAccelerometer::Load(std::filesystem::path(WANDERPET_SOURCE_DIR) /
                                                  "tests/data/walk-front-pocket.csv");
  wp::Input input;
  trace.AddReadings(-1, trace.duration(), input);
  std::vector<wp::TraceAccelerometer::Reading> walk;
  for (const wp::AccelReading& r : input.accelerationReadings()) walk.push_back({r.time, r.a});
  EXPECT_EQ(AllocationsOver(walk), 0);
  for (const auto& motion : wp::NonWalkingMotion::kCases) {
    EXPECT_EQ(AllocationsOver(wp::NonWalkingMotion::Readings(motion.kind)), 0) << motion.name;
  }
}

}  // namespace
