/*
 * Runs the sim three times on one store and checks that the notice shows on its first telling of a
 * day, is gone 600 frames later, stays away on a second start that day and returns the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/SimRunner.h"

namespace {

using wp::testing::RunWanderpet;
using wp::testing::SimResult;

/// Whether the notice was up after a page came back on `today`, and after its ten seconds.
std::pair<bool, bool> ComeBack(const std::string& prefs, const char* today) {
  const SimResult run =
      RunWanderpet({"sim", "--prefs", prefs, "--today", today, "--script", "-", "--watch",
                    "HiddenPageNotice.line.active"},
                   "{\"call\": \"Button_Functions.Splashscreen_Button\", \"frames\": 1}\n"
                   "{\"click\": \"CloseButtonTutorial\", \"frames\": 1}\n"
                   "{\"call\": \"HiddenPageNotice.Tell\", \"frames\": 2}\n"
                   "{\"frames\": 600}\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return {run.lines.at(4)["watch"]["HiddenPageNotice.line.active"] == true,
          run.lines.back()["watch"]["HiddenPageNotice.line.active"] == true};
}

TEST(HiddenPageNoticeSim, ShowsOnceADayForItsTenSeconds) {
  const std::string prefs =
      (std::filesystem::path(wp::testing::MakeTempDir()) / "prefs.json").string();
  EXPECT_EQ(ComeBack(prefs, "20261223"), std::pair(true, false));
  EXPECT_EQ(ComeBack(prefs, "20261223"), std::pair(false, false));
  EXPECT_EQ(ComeBack(prefs, "20261224"), std::pair(true, false));
}

}  // namespace
