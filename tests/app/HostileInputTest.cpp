/*
 * Feeds the sim, play and check-scene commands, and the settings reader directly, with broken,
 * oversized or ill-timed input, and checks exit codes, messages and what is left on disk. The two
 * parameterised tables pair an input with the message it must be refused with, and the builders at
 * the top make the deep and wide documents. The store tests work on fresh copies, and some start
 * the game twice because the second start shows what the first one wrote. The last test uses one
 * run to time the tap of another.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SettingsFileReader.h"
#include "tests/support/SimRunner.h"

// Inputs that once crashed the game, lost a saved value or acted unsafely; each must now give
// one message naming the file and place, or be taken safely.

namespace {

namespace fs = std::filesystem;
using wp::testing::MakeTempDir;
using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

const fs::path kRegressions = fs::path(WANDERPET_SOURCE_DIR) / "tests/data/regressions";

std::string Regression(const std::string& name) {
  return (kRegressions / name).string();
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// The opening is 13 characters and 2 levels; each part is 27 characters and 2 more levels. Level
// 101 is the brace that starts the 50th part, at column 13 + 49 * 27 + 1 = 1337, the place the
// table expects. Changing the text here moves that column.
std::string DeepChildren(int depth) {
  return R"({"objects": [)" + Repeat(R"({"name": "a", "children": [)", depth) +
         Repeat("]}", depth) + "]}";
}

// The text before the arrays is 72 characters and opens 5 levels, so the 96th bracket is level
// 101, at column 72 + 96 = 168.
std::string DeepFieldValue(int depth) {
  return R"({"objects": [{"name": "G", "components": {"GameLogic": {"stepsObjects": )" +
         Repeat("[", depth) + Repeat("]", depth) + "}}}]}";
}

// Keys run from k0 to k(keys - 1), so 40,000 of them end at k39999.
std::string ManyKeys(int keys) {
  std::string object = R"({"objects": [{"name": "A")";
  for (int i = 0; i < keys; ++i) object += ", \"k" + std::to_string(i) + "\": 1";
  return object + "}]}";
}

// One refused command line. An empty `scene` or `script` means that no file is written for it.
struct Hostile {
  const char* name;
  /// "{scene}" and "{script}" stand for files written from `scene` and `script`.
  std::vector<std::string> args;
  std::string scene;
  std::string script;
  std::string expected;  // part of the one message on standard error
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name and not
// as the bytes of the struct. It has to stay in the namespace of its type.
void PrintTo(const Hostile& bad, std::ostream* os) {
  *os << bad.name;
}

// The instantiation below names its suite Table/HostileInput, so the plain TESTs called
// HostileInput are a suite of their own and take no parameter.
class HostileInput : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileInput, IsRefusedWithOneShortMessage) {
  const Hostile& bad = GetParam();
  const std::string scene = bad.scene.empty() ? "" : WriteTempFile("bad.scene.json", bad.scene);
  const std::string script = bad.script.empty() ? "" : WriteTempFile("bad.jsonl", bad.script);
  std::vector<std::string> args = {"sim"};
  for (const std::string& arg : bad.args) {
    // Replaced only when the whole argument is the placeholder; one inside a longer argument is
    // passed on as it is.
    args.push_back(arg == "{scene}" ? scene : arg == "{script}" ? script : arg);
  }
  const auto r = RunWanderpet(args);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find(bad.expected), std::string::npos) << r.err.substr(0, 500);
  // One newline means one message, and the size limit keeps an input of many kilobytes from being
  // echoed back. No output lines at all means that the refusal came before the start line was
  // printed.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 500);
  EXPECT_LT(r.err.size(), 400U);
  EXPECT_TRUE(r.lines.empty());
}

// Columns count from 1. For --set they count within the whole argument: "GameLogic.orange=" is 17
// characters, so the value begins at 18. In the script case with nested arrays 33 characters and 1
// level come first, so the 100th bracket is level 101 at column 133. /proc/self/mem opens as a
// file but fails at its first read, since address 0 is not mapped. 2100 is divisible by 100 and
// not by 400, so it has no 29 February, and 2147483648 is one more than the largest int.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileInput,
    ::testing::Values(
        Hostile{"SceneNumberBeyondDouble",
                {"--scene", Regression("number-beyond-double.scene.json")},
                "",
                "",
                "number-beyond-double.scene.json:1:41: number out of range: '1e999'"},
        Hostile{"ScriptNumberBeyondDouble",
                {"--script", Regression("number-beyond-double.jsonl")},
                "",
                "",
                "number-beyond-double.jsonl:2: not JSON at column 18: number out of range"},
        Hostile{"SetNumberBeyondDouble",
                {"--set", "GameLogic.orange=1e999"},
                "",
                "",
                "--set 'GameLogic.orange=1e999': the value is not JSON (column 18: number out "
                "of range: '1e999')"},
        Hostile{"SceneReadError",
                {"--scene", "/proc/self/mem"},
                "",
                "",
                "/proc/self/mem: cannot read: Input/output error"},
        Hostile{"ScriptReadError",
                {"--script", "/proc/self/mem"},
                "",
                "",
                "/proc/self/mem: cannot read: Input/output error"},
        Hostile{"SceneChildrenTwentyThousandDeep",
                {"--scene", "{scene}"},
                DeepChildren(20000),
                "",
                "bad.scene.json:1:1337: nesting deeper than 100 levels"},
        Hostile{"FieldValueFiftyThousandArraysDeep",
                {"--scene", "{scene}"},
                DeepFieldValue(50000),
                "",
                "bad.scene.json:1:168: nesting deeper than 100 levels"},
        Hostile{"ScriptArgHundredThousandDeep",
                {"--script", "{script}"},
                "",
                "{\"call\": \"GameLogic.Fly\", \"arg\": " + Repeat("[", 100000) +
                    Repeat("]", 100000) + "}\n",
                "bad.jsonl:1: not JSON at column 133: nesting deeper than 100 levels"},
        Hostile{"ScriptErrorColumnIsWithinItsLine",
                {"--script", "{script}"},
                "",
                "{\"frames\": 1}\n{\"frames\": 1,, }\n",
                "bad.jsonl:2: not JSON at column 14: syntax error"},
        Hostile{"PrefsFolder", {"--prefs", "/tmp"}, "", "", "--prefs /tmp: not a regular file"},
        Hostile{"PrefsDevice",
                {"--prefs", "/dev/null"},
                "",
                "",
                "--prefs /dev/null: not a regular file"},
        Hostile{"NoSuchDay", {"--today", "20260230"}, "", "", "--today: no such date: 20260230"},
        Hostile{"NotALeapYear", {"--today", "21000229"}, "", "", "--today: no such date"},
        Hostile{"FramesPastTheLargest",
                {"--frames", "2147483648"},
                "",
                "",
                "--frames: expected a whole number from 0 to 2147483647, got '2147483648'"},
        Hostile{"SetWithoutPath", {"--set", "=1"}, "", "", "--set '=1': expected PATH=JSON"},
        Hostile{"TraceLineWithEscapesIsQuotedShort",
                {"--accel-trace", Regression("escape-codes-long-line.csv")},
                "",
                "",
                "escape-codes-long-line.csv:3: expected four numbers t,x,y,z, got "
                "'0.01,\\x1b[31mred\\x1b[0mxxx"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

/// Opens `fifo` for writing now and then until stopped, so that a reader that should never have
/// opened it gets an end of file rather than blocking the test for ever.
class FifoUnblocker {
 public:
  explicit FifoUnblocker(std::string fifo)
      : thread_([this, fifo = std::move(fifo)] {
          while (!stop_) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once unless some process has it
            // open for reading, so this thread cannot block. When it does succeed, the close that
            // follows gives the reader its end of file.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
          }
        }) {}
  // The thread holds `this`, so a copy would leave it looking at the other object's flag.
  FifoUnblocker(const FifoUnblocker&) = delete;
  FifoUnblocker& operator=(const FifoUnblocker&) = delete;
  ~FifoUnblocker() {
    stop_ = true;
    // The loop sees the flag only after its sleep, so this can wait about 200 ms.
    thread_.join();
  }

 private:
  // Declared before thread_, so that the flag is set up before the thread starts to read it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(HostileInput, AFifoForAFileIsRefusedAsTheStoreRefusesOne) {
  const std::string fifo = MakeTempDir() + "/input";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const FifoUnblocker unblocker(fifo);
  for (const char* mode : {"sim", "play"}) {
    for (const char* option : {"--scene", "--accel-trace", "--script", "--prefs"}) {
      // Play is not tried with --script, which leaves seven runs: four of sim and three of play.
      if (std::string(mode) == "play" && std::string(option) == "--script") continue;
      SCOPED_TRACE(std::string(mode) + " " + option);
      const auto r = RunWanderpet({mode, option, fifo});
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_NE(r.err.find(fifo + ": not a regular file"), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
  // Standard input is still "-".
  EXPECT_EQ(RunWanderpet({"sim", "--script", "-"}, "{\"frames\": 2}\n").lines.size(), 3U);
}

/// The warnings of a run's first line, from a store and settings of its own.
std::vector<std::string> StartWarnings(const std::string& store, const std::string& settings = "") {
  const fs::path folder = MakeTempDir();
  std::ofstream(folder / "prefs.json", std::ios::binary) << store;
  std::vector<std::string> args = {
      "sim", "--prefs", (folder / "prefs.json").string(), "--today", "20261223", "--frames", "1"};
  const fs::path assets = folder / "assets";
  // Only a case with settings of its own pays for a copy of the whole asset folder. One file is
  // then replaced in the copy, and the source tree stays untouched.
  if (!settings.empty()) {
    fs::copy(fs::path(WANDERPET_SOURCE_DIR) / "Assets", assets, fs::copy_options::recursive);
    std::ofstream(assets / "Settings/StepCounterConfig.json", std::ios::binary) << settings;
    // Set for this one run and removed straight after it, so that later tests do not start with
    // this folder.
    setenv("WANDERPET_ASSETS", assets.c_str(), 1);
  }
  const auto r = RunWanderpet(args);
  unsetenv("WANDERPET_ASSETS");
  EXPECT_EQ(r.exitCode, 0) << r.err.substr(0, 300);
  std::vector<std::string> warnings;
  for (const auto& line : r.lines) {
    for (const auto& entry : line["log"]) {
      // Anything that is not "info" is collected, errors included, from the start line and the
      // frame's line alike.
      if (entry["level"] != "info") warnings.push_back(entry["text"].get<std::string>());
    }
  }
  return warnings;
}

TEST(HostileInput, OutsideTextInAWarningIsQuotedShortWithItsControlsEscaped) {
  // 5 MB of terminal commands (retitle, clear), escaped as JSON strings hold them.
  const std::string hostile = Repeat("\\u001b]0;owned\\u0007\\u001b[2J", 200000);
  struct Case {
    const char* name;
    std::string store;
    std::string settings;
    std::string expected;
  };
  // In the first two cases the JSON is read and the string decoded, so the message shows the
  // control character as \x1b. The third store has no closing quote and is never decoded: its raw
  // text is quoted, and there the backslash itself is doubled.
  const Case cases[] = {
      {"an unreadable step history",
       R"({"LastRecordedDate": "20261223", "StepHistory": ")" + hostile + "\"}", "",
       "\"StepHistory\" is unreadable ('\\x1b]0;owned\\x07\\x1b[2J"},
      {"an unknown detector", "{}",
       R"({"class": "StepCounterConfig", "detector": ")" + hostile + "\"}",
       "StepCounterConfig.detector: unknown detector '\\x1b]0;owned"},
      {"a store cut short in a string", R"({"StepHistory": ")" + hostile, "",
       "last read: '\"\\\\u001b]0;owned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> warnings = StartWarnings(c.store, c.settings);
    // Stops the test here if the count is wrong, since the next line takes the first element. It
    // also means that one bad value may not set off a second warning.
    ASSERT_EQ(warnings.size(), 1U);
    const std::string& text = warnings[0];
    EXPECT_NE(text.find(c.expected), std::string::npos) << text.substr(0, 400);
    EXPECT_LT(text.size(), 500U);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
  }
}

TEST(HostileInput, AScriptLineOutOfMeaningIsRefusedWithItsLine) {
  // Each line is well-formed JSON, so it is the check of its meaning that has to refuse it. 1e308
  // still fits a double, unlike the 1e999 of the table above, and 2027 is not a leap year.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"today": "20270231"})", "no such date: 20270231"},
      {R"({"today": "20270229"})", "no such date: 20270229"},
      {R"({"accel": [1e308, 0, 0]})", "\"accel\" takes readings in g"},
      {R"({"accel": [0, -101, 0]})", "\"accel\" takes readings in g"},
      {R"({"dt": 1e308})", "\"dt\" takes seconds above 0"},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    const auto r = RunWanderpet({"sim", "--script", "-"}, std::string(line) + "\n");
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("<stdin>:1: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
  }
}

TEST(HostileInput, AKeyGivenTwiceIsRefusedWhereItIsGivenAgain) {
  const std::string scene =
      WriteTempFile("twice.scene.json", "{\"objects\": [{\"name\": \"G\"}],\n  \"objects\": []}");
  const auto r = RunWanderpet({"sim", "--scene", scene});
  EXPECT_EQ(r.exitCode, 2);
  // The second "objects" stands after two spaces on the second line, hence 2:3: the place is that
  // of the repeated key and not of the first one.
  EXPECT_NE(r.err.find(scene + ":2:3: the key 'objects' is given twice"), std::string::npos)
      << r.err;
  // Were both taken, one of the two values would silently win and the run would go on with a frame
  // time the script's writer may not have meant.
  const auto script = RunWanderpet({"sim", "--script", "-"}, "{\"dt\": 0.1, \"dt\": 1e-9}\n");
  EXPECT_EQ(script.exitCode, 2);
  EXPECT_NE(script.err.find("the key 'dt' is given twice"), std::string::npos) << script.err;
}

TEST(HostileInput, ALeapDayIsADate) {
  const auto r = RunWanderpet({"sim", "--today", "20240229", "--frames", "0"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(HostileInput, AnObjectOfFortyThousandKeysIsCheckedWithEveryKeyNamed) {
  const std::string scene = WriteTempFile("keys.scene.json", ManyKeys(40000));
  const auto r = RunWanderpet({"check-scene", scene});
  EXPECT_EQ(r.exitCode, 2);
  // One line for each key, unlike the sim, which stops at a single message: check-scene lists all
  // it finds. The last key is looked for by name to show that the list is not cut off.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 40000);
  EXPECT_NE(r.err.find("/objects/0: unknown key 'k39999'"), std::string::npos);
}

struct BadSettings {
  const char* name;
  std::string contents;
  std::string expected;  // the message after the file's name
};

void PrintTo(const BadSettings& bad, std::ostream* os) {
  *os << bad.name;
}

class HostileSettings : public ::testing::TestWithParam<BadSettings> {};

// Calls the reader in this process, with no game run. The classes are registered first, because
// the file names its class and the reader is given the registry to look it up in.
TEST_P(HostileSettings, AreRefusedAtLoadNamingFileAndField) {
  wp::ClassRegistry classes;
  game::RegisterGameClasses(classes);
  wp::AssetLibrary assets(MakeTempDir(), classes);
  const std::string file = WriteTempFile("StepCounterConfig.json", GetParam().contents);
  try {
    (void)wp::ReadSettingsFile(file, game::StepCounterConfig::StaticClass(), classes, assets);
    // Reached only if the reader did not throw. An exception of another type is not caught here
    // and fails the test as well.
    ADD_FAILURE() << "taken";
  } catch (const wp::SceneError& e) {
    // Compared whole, not searched for a part, so any change of wording or place shows up here.
    EXPECT_EQ(std::string(e.what()), file + GetParam().expected);
  }
}

// The text before the value is 45 characters for stepLength, so 1e999 stands at column 46. For
// threshold it is 44 characters and 1 level, so the 100th bracket is level 101 at column 144.
// 1e300 fits a double but is far beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileSettings,
    ::testing::Values(
        BadSettings{"NumberBeyondDouble", R"({"class": "StepCounterConfig", "stepLength": 1e999})",
                    ":1:46: number out of range: '1e999'"},
        BadSettings{"ZeroStepLength", R"({"class": "StepCounterConfig", "stepLength": 0})",
                    ": /stepLength: expected a finite length above 0"},
        BadSettings{"HugeStepLength",
                    // Beyond float: read as infinity.
                    R"({"class": "StepCounterConfig", "stepLength": 1e300})",
                    ": /stepLength: expected a finite length above 0"},
        BadSettings{"NegativeThreshold", R"({"class": "StepCounterConfig", "threshold": -1})",
                    ": /threshold: expected a finite number above 0"},
        BadSettings{"DeepValue",
                    R"({"class": "StepCounterConfig", "threshold": )" + Repeat("[", 200) +
                        Repeat("]", 200) + "}",
                    ":1:144: nesting deeper than 100 levels"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The counterpart of the table: a check made too strict would refuse the file the game ships with.
TEST(HostileSettings, TheGamesOwnFileIsTaken) {
  wp::ClassRegistry classes;
  game::RegisterGameClasses(classes);
  wp::AssetLibrary assets(MakeTempDir(), classes);
  const fs::path file = fs::path(WANDERPET_SOURCE_DIR) / "Assets/Settings/StepCounterConfig.json";
  EXPECT_NE(wp::ReadSettingsFile(file, game::StepCounterConfig::StaticClass(), classes, assets),
            nullptr);
}

/// A copy of a regression store in a fresh folder, since the run may move or rewrite it.
std::string CopyOfStore(const std::string& name) {
  const fs::path copy = fs::path(MakeTempDir()) / "prefs.json";
  fs::copy_file(Regression(name), copy);
  return copy.string();
}

int StepsAtStart(const std::string& prefs, const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {"sim",     "--prefs",        prefs, "--today", "20261223",
                                   "--watch", "GameLogic.Steps"};
  args.insert(args.end(), more.begin(), more.end());
  const auto r = RunWanderpet(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // -1 stands for a run that printed nothing, as back() on an empty list is not allowed; no test
  // here expects it. The count is taken from the last line, after any script passed in `more` has
  // run.
  return r.lines.empty() ? -1 : r.lines.back()["watch"]["GameLogic.Steps"].get<int>();
}

TEST(HostileStore, ANumberBeyondDoubleIsMovedAsideAndEveryStartGoesOn) {
  const std::string prefs = CopyOfStore("number-beyond-double.prefs.json");
  EXPECT_EQ(StepsAtStart(prefs), 0);
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(prefs).parent_path())) {
    // rfind with position 0 looks only at the start of the name, so this counts the names that
    // begin with the prefix, whatever follows it.
    aside += entry.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(aside, 1);
  // The next start reads the store the first one wrote.
  EXPECT_EQ(StepsAtStart(prefs), 0);
}

TEST(HostileStore, OneWrongValueKeepsTheDaysStepsAndCopiesTheFileAside) {
  const std::string prefs = CopyOfStore("one-wrong-value.prefs.json");
  const auto r =
      RunWanderpet({"sim", "--prefs", prefs, "--today", "20261223", "--watch", "GameLogic.Steps"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The rest of the store is still read when one value is left out, so the day's steps survive.
  EXPECT_EQ(r.lines.back()["watch"]["GameLogic.Steps"], 1234);
  bool warned = false;
  for (const std::string& text : wp::testing::LogTexts(r.lines.front())) {
    warned = warned || text.find("left out 'Step_Tutorial'") != std::string::npos;
  }
  EXPECT_TRUE(warned) << r.out;
  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(fs::path(prefs).parent_path())) {
    if (entry.path().filename().string().rfind("prefs.json.original-", 0) == 0) {
      std::ifstream in(entry.path());
      copies.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  // Exactly one copy, and a stop if not, since its text is searched next. That text must still
  // hold the rejected value, so the copy is of the file as it was before the run.
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_NE(copies[0].find("\"Step_Tutorial\": [1, 2]"), std::string::npos);
}

TEST(HostileStore, ANegativeDayCountIsTakenAsNone) {
  EXPECT_EQ(StepsAtStart(CopyOfStore("negative-daily-steps.prefs.json")), 0);
}

TEST(HostileStore, TheDayCountStopsAtTheLargestInsteadOfWrapping) {
  const std::string prefs = CopyOfStore("largest-daily-steps.prefs.json");
  // Jolts that are steps by the change rule.
  const std::string script = WriteTempFile("jolts.jsonl",
                                           "{\"accel\": [0, 0, 3], \"frames\": 1}\n"
                                           "{\"accel\": [0, 0, 0], \"frames\": 1}\n"
                                           "{\"accel\": [0, 0, 3], \"frames\": 1}\n");
  // Three jolts arrive on a count already at the largest int, where adding even one would
  // overflow. The detector's value carries its own quotes because --set takes JSON.
  EXPECT_EQ(
      StepsAtStart(prefs, {"--script", script, "--set", "StepCounter.config.detector=\"change\""}),
      2147483647);
  // A second start without jolts shows that the full count was also saved and read back.
  EXPECT_EQ(StepsAtStart(prefs), 2147483647);
}

TEST(HostileStore, AFolderNamedAsTheStoreIsLeftWhereItIs) {
  const fs::path base = MakeTempDir();
  const fs::path folder = base / "prefs.json";
  fs::create_directory(folder);
  std::ofstream(folder / "keep") << "x";
  const auto r = RunWanderpet({"sim", "--prefs", folder.string(), "--frames", "1"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(fs::exists(folder / "keep"));
  // The folder is the only entry in its parent, so nothing was moved aside or written next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(base), fs::directory_iterator()), 1);
}

TEST(HostileTap, ATapInTheFrameAfterASpawnReachesTheNewItem) {
  // Both runs get these same options: the second relies on the spawn coming in the same frame as
  // in the first.
  const std::vector<std::string> ar = {
      "--set", "GameLogic.gameState=" + std::to_string(game::ScreenState::kAR), "--set",
      "GameLogic.arToggle=true"};
  std::vector<std::string> args = {"sim", "--frames", "120", "--watch", "count(TrashBehavior)"};
  args.insert(args.end(), ar.begin(), ar.end());
  const auto probe = RunWanderpet(args);
  ASSERT_EQ(probe.exitCode, 0) << probe.err;
  std::size_t spawnFrame = 0;
  while (spawnFrame < probe.lines.size() &&
         probe.lines[spawnFrame]["watch"]["count(TrashBehavior)"] == 0) {
    ++spawnFrame;
  }
  // With no spawn in 120 frames the search ends at size(), which is no valid index for what
  // follows.
  ASSERT_LT(spawnFrame, probe.lines.size());

  const std::string script = "{\"frames\": " + std::to_string(spawnFrame) +
                             "}\n{\"tap\": \"TrashBehavior[0]\", \"frames\": 1}\n";
  std::vector<std::string> tapArgs = {"sim", "--script", "-", "--watch", "GameLogic.RPoints"};
  tapArgs.insert(tapArgs.end(), ar.begin(), ar.end());
  const auto r = RunWanderpet(tapArgs, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const auto& line : r.lines) {
    for (const auto& entry : line["log"]) EXPECT_NE(entry["level"], "error") << line.dump();
  }
  // The points at the spawn are subtracted from those one frame later, so the 10 can come only
  // from the frame of the tap.
  EXPECT_EQ(r.lines.back()["watch"]["GameLogic.RPoints"].get<int>() -
                r.lines[spawnFrame]["watch"]["GameLogic.RPoints"].get<int>(),
            10);
}

}  // namespace
