/*
 * Checks the ranges that StepCounterConfig's fields must keep when a settings file is read. Load
 * writes a small JSON file, reads it with the game's classes registered and turns a refusal into
 * text, so the tests compare plain strings. A table breaks one field at a time; separate tests
 * cover accepted range ends, the rule linking two fields, and several faults in one file.
 */
#include "Assets/Scripts/StepCounterConfig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Assets/Scripts/GameClasses.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SettingsFileReader.h"
#include "tests/support/SimRunner.h"

namespace game {
namespace {

using wp::testing::MakeTempDir;
using wp::testing::WriteTempFile;

/// Reads a settings file of `fields` (JSON members after the class) as the game loads it: the
/// refusal's text, or "taken".
std::string Load(const std::string& fields, std::string* file = nullptr) {
  // Filled before the read, which needs it to resolve the class named in the file.
  wp::ClassRegistry classes;
  RegisterGameClasses(classes);
  wp::AssetLibrary assets(MakeTempDir(), classes);
  // The text before `fields` ends in a comma, so at least one member must be passed; an empty
  // string would make malformed JSON.
  const std::string path =
      WriteTempFile("StepCounterConfig.json", R"({"class": "StepCounterConfig", )" + fields + "}");
  // Handed out before the read, so the caller has the path for its expected message even when the
  // file is refused.
  if (file != nullptr) *file = path;
  try {
    (void)wp::ReadSettingsFile(path, StepCounterConfig::StaticClass(), classes, assets);
    // Reached only if nothing was thrown. Exceptions other than SceneError are not caught and fail
    // the test.
    return "taken";
  } catch (const wp::SceneError& e) {
    return e.what();
  }
}

// One row of the refusal table. The value is kept as JSON text, so it reaches the file exactly as
// written, including 1e308, which is too large for a float.
struct OutOfMeaning {
  const char* field;
  const char* value;
  const char* expected;  // after "FILE: /field: "
};

// GoogleTest finds this by argument type and uses it to show the row when a case fails.
void PrintTo(const OutOfMeaning& c, std::ostream* os) {
  *os << c.field << " = " << c.value;
}

class WalkingDetectorSettings : public ::testing::TestWithParam<OutOfMeaning> {};

// Each of these once switched the pedometer off without a word (or made it count every wiggle).
TEST_P(WalkingDetectorSettings, OutOfTheirMeaningAreRefusedAtLoadNamingFileAndField) {
  const OutOfMeaning& c = GetParam();
  std::string file;
  // For gravityTime and -1 this passes "gravityTime": -1. Comparing the whole text also proves
  // that no other field was complained about.
  const std::string refused =
      Load("\"" + std::string(c.field) + "\": " + std::string(c.value), &file);
  EXPECT_EQ(refused, file + ": /" + c.field + ": " + c.expected);
}

// Values sit on an excluded end, such as 0 where the range is above 0, or outside the range on
// either side. Fields not named in a row keep their defaults, which must themselves be valid.
INSTANTIATE_TEST_SUITE_P(
    Table, WalkingDetectorSettings,
    ::testing::Values(
        OutOfMeaning{"threshold", "0", "expected a finite number above 0"},
        OutOfMeaning{"gravityTime", "0", "expected a time in seconds above 0 and at most 60"},
        OutOfMeaning{"gravityTime", "-1", "expected a time in seconds above 0 and at most 60"},
        OutOfMeaning{"peakSmoothingTime", "1e308", "expected a time in seconds from 0 to 1"},
        OutOfMeaning{"peakMinSwing", "0", "expected a swing in g above 0 and at most 4"},
        OutOfMeaning{"peakSwingShare", "1.5", "expected a share from 0 to 1"},
        OutOfMeaning{"peakSwingRate", "-0.1", "expected a share from 0 to 1"},
        OutOfMeaning{"minStepInterval", "1e308", "expected a time in seconds from 0 to 2"},
        OutOfMeaning{"stepIntervalShare", "2", "expected a share from 0 to 1"},
        OutOfMeaning{"stepIntervalRate", "-1", "expected a share from 0 to 1"},
        OutOfMeaning{"maxStepInterval", "0", "expected a time in seconds above 0 and at most 5"},
        OutOfMeaning{"twinPeakShare", "0", "expected a share above 0 and at most 1"},
        OutOfMeaning{"twinSteps", "0", "expected a whole number from 1 to 100"},
        OutOfMeaning{"missedStepTolerance", "0.6", "expected a share from 0 to 0.5"},
        OutOfMeaning{"walkStartSteps", "0", "expected a whole number from 1 to 16"},
        OutOfMeaning{"walkStartSteps", "17", "expected a whole number from 1 to 16"},
        OutOfMeaning{"rhythmTolerance", "0", "expected a share above 0 and at most 1"},
        OutOfMeaning{"walkStartSwing", "-1", "expected a swing in g from 0 to 4"},
        OutOfMeaning{"walkStartBacklog", "-1", "expected a whole number from 0 to 1000"},
        OutOfMeaning{"walkPauseTime", "1e308", "expected a time in seconds from 0 to 60"}),
    [](const ::testing::TestParamInfo<OutOfMeaning>& param) {
      // Test names may hold only letters, digits and underscores, and must be unique within the
      // suite, so the value is appended with its signs spelled out: peakSwingRate with -0.1
      // becomes peakSwingRateM0p1.
      std::string name = param.param.field;
      for (const char ch : std::string(param.param.value)) {
        name += ch == '-' ? 'M' : ch == '.' ? 'p' : ch;
      }
      return name;
    });

TEST(WalkingDetectorSettings, EveryRangeTakesItsEnds) {
  // Each field sits on an end that belongs to its range. The two step intervals, 2 and 5, also
  // satisfy the rule that the longest is not below the shortest.
  EXPECT_EQ(Load(R"("gravityTime": 60, "peakSmoothingTime": 0, "peakMinSwing": 4,
                    "peakSwingShare": 1, "peakSwingRate": 0, "minStepInterval": 2,
                    "stepIntervalShare": 0, "stepIntervalRate": 1, "maxStepInterval": 5,
                    "twinPeakShare": 1, "twinSteps": 100, "missedStepTolerance": 0,
                    "walkStartSteps": 16, "rhythmTolerance": 1, "walkStartSwing": 0,
                    "walkStartBacklog": 1000,
                    "walkPauseTime": 60)"),
            "taken");
}

TEST(WalkingDetectorSettings, TheLongestStepIntervalIsNoShorterThanTheShortest) {
  std::string file;
  // 0.5 is within the field's own limits, above 0 and at most 5, so only the comparison with
  // minStepInterval can refuse it. The message quotes that lower limit as read from the file.
  const std::string refused = Load(R"("minStepInterval": 1, "maxStepInterval": 0.5)", &file);
  EXPECT_EQ(refused,
            file + ": /maxStepInterval: expected a time in seconds from minStepInterval (1) to 5");
  // Equal intervals are allowed.
  EXPECT_EQ(Load(R"("minStepInterval": 1, "maxStepInterval": 1)"), "taken");
}

TEST(WalkingDetectorSettings, EveryFaultIsNamedAtOnce) {
  std::string file;
  const std::string refused = Load(R"("gravityTime": 0, "walkStartSteps": 0)", &file);
  // Reading goes on past the first fault: the messages are joined by a line break, each with its
  // own file and field, and none follows the last.
  EXPECT_EQ(refused, file + ": /gravityTime: expected a time in seconds above 0 and at most 60\n" +
                         file + ": /walkStartSteps: expected a whole number from 1 to 16");
}

}  // namespace
}  // namespace game
