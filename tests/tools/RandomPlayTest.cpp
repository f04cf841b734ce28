/*
 * Plays three simulated minutes with a fixed seed and checks that the report shows no logged
 * errors, several different buttons, a walk and counted steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Paths.h"
#include "tests/support/SimRunner.h"
#include "tools/soak/RandomPlay.h"

// The short soak: a few simulated minutes of random play; the hour runs from tools/soak.sh.

namespace {

TEST(RandomPlay, AFewMinutesLogNoFaultAndCountSteps) {
  wp::soak::RandomPlayOptions options;
  options.minutes = 3;
  options.seed = 7;
  options.assetsRoot = wp::app::AssetsRoot();
  options.walkTrace =
      std::filesystem::path(WANDERPET_SOURCE_DIR) / "tests/data/walk-front-pocket.csv";
  options.prefs = std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json";
  options.memoryAtMinutes = {};

  const wp::soak::RandomPlayReport report = wp::soak::PlayAtRandom(options);
  // The message is evaluated only when the check fails, so begin() is never dereferenced on an
  // empty map.
  EXPECT_TRUE(report.errors.empty()) << report.errors.begin()->first;
  EXPECT_GT(report.buttonsPressed.size(), 5U);
  EXPECT_GT(report.walks, 0);
  EXPECT_GT(report.dailySteps, 0);
}

}  // namespace
