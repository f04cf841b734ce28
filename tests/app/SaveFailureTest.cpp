#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SimRunner.h"

namespace {

namespace fs = std::filesystem;
using wp::testing::MakeTempDir;
using wp::testing::RunWanderpet;
using wp::testing::WriteTempFile;

const char* const kStore = R"({"DailySteps": 7, "LastRecordedDate": "20261223"})";

/// Two steps at the start by the change rule (kChangeRule), then quiet frames.
std::string TwoStepsScript() {
  return WriteTempFile("steps.jsonl",
                       "{\"accel\": [0, 0, 3], \"frames\": 1}\n"
                       "{\"accel\": [0, 0, 0], \"frames\": 1}\n");
}

/// The frame-to-frame rule, which these scripts' jolts are steps of.
const char* const kChangeRule = "StepCounter.config.detector=\"change\"";

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A small tmpfs of its own, when the test may mount one (root); unmounted at the end.
class SmallFilesystem {
 public:
  explicit SmallFilesystem(const std::string& size) : folder_(MakeTempDir()) {
    mounted_ = ::geteuid() == 0 && std::system(("mount -t tmpfs -o size=" + size +
                                                " wanderpet-test " + folder_ + " 2>/dev/null")
                                                   .c_str()) == 0;
  }
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;
  ~SmallFilesystem() {
    if (mounted_) (void)std::system(("umount " + folder_).c_str());
  }

  [[nodiscard]] bool mounted() const { return mounted_; }
  [[nodiscard]] fs::path folder() const { return folder_; }
  bool Remount(const std::string& how) {
    return std::system(("mount -o remount," + how + " " + folder_).c_str()) == 0;
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

/// A run whose store cannot be written: each failed save is on standard error with the file
/// and the reason, the run goes to its end, and the store on disk keeps what it held.
void ExpectSaveFailuresReported(const fs::path& store, const std::string& reason) {
  const auto r = RunWanderpet({"sim", "--prefs", store.string(), "--today", "20261223", "--script",
                               TwoStepsScript(), "--frames", "300", "--watch", "GameLogic.Steps",
                               "--set", kChangeRule});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_EQ(r.lines.size(), 303U);
  EXPECT_EQ(r.lines.back()["watch"]["GameLogic.Steps"], 9);
  const std::string failure = "wanderpet sim: prefs: could not save " + store.string() + ": ";
  int failures = 0;
  for (std::size_t at = r.err.find(failure); at != std::string::npos;
       at = r.err.find(failure, at + 1)) {
    ++failures;
  }
  // Autosaves at 2 and 4 seconds of game time, then the attempts at the end.
  EXPECT_GE(failures, 4) << r.err;
  EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the run's values could not be saved"), std::string::npos) << r.err;
  EXPECT_EQ(nlohmann::json::parse(ReadText(store))["DailySteps"], 7);
}

TEST(SaveFailure, AReadOnlyFolderIsReportedAndNothingSavedIsLost) {
  SmallFilesystem disk("1m");
  if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a tmpfs";
  const fs::path store = disk.folder() / "prefs.json";
  std::ofstream(store) << kStore;
  ASSERT_TRUE(disk.Remount("ro"));
  ExpectSaveFailuresReported(store, "Read-only file system");
  ASSERT_TRUE(disk.Remount("rw"));
}

TEST(SaveFailure, AFullDiskIsReportedAndNothingSavedIsLost) {
  SmallFilesystem disk("16k");
  if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a tmpfs";
  const fs::path store = disk.folder() / "prefs.json";
  std::ofstream(store) << kStore;
  // Fill what is left.
  {
    std::ofstream filler(disk.folder() / "filler", std::ios::binary);
    const std::string block(1024, 'x');
    for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
  }
  ExpectSaveFailuresReported(store, "No space left on device");
  EXPECT_TRUE(fs::directory_iterator(disk.folder()) != fs::directory_iterator());
  for (const auto& entry : fs::directory_iterator(disk.folder())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
  }
}

/// A --render picture that cannot be written is the run's failure, on standard error: status 1,
/// and an older picture of that name is left whole, with no temporary file beside it.
TEST(SaveFailure, APictureThatCannotBeWrittenIsReportedAndTheRunFails) {
  const auto dev = RunWanderpet({"sim", "--render", "/dev/full", "--render-size", "54x96"});
  EXPECT_EQ(dev.exitCode, 1);
  EXPECT_EQ(dev.err,
            "wanderpet sim: --render /dev/full: cannot write the picture: write: No space left on "
            "device\n");

  SmallFilesystem disk("64k");
  if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a tmpfs";
  const fs::path picture = disk.folder() / "home.png";
  std::ofstream(picture) << "an older picture";
  const auto full = RunWanderpet({"sim", "--render", picture.string()});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_NE(full.err.find("--render " + picture.string() +
                          ": cannot write the picture: write: No space left on device"),
            std::string::npos)
      << full.err;
  EXPECT_EQ(ReadText(picture), "an older picture");
  for (const auto& entry : fs::directory_iterator(disk.folder())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
  }
}

TEST(SaveFailure, ASimulatedRunAutosavesByGameTime) {
  // Killed well after two seconds of game time, the run has saved its steps: the period is
  // counted on the game's clock, not the wall clock the run outpaces.
  const std::string store = WriteTempFile("prefs.json", kStore);
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    const std::string script = TwoStepsScript();
    ::execl(WANDERPET_BINARY, "wanderpet", "sim", "--prefs", store.c_str(), "--today", "20261223",
            "--script", script.c_str(), "--frames", "100000000", "--set", kChangeRule,
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  ASSERT_NE(lines, nullptr);
  char buffer[65536];
  int seen = 0;
  while (seen < 300 && std::fgets(buffer, sizeof buffer, lines) != nullptr) ++seen;
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  std::fclose(lines);
  ASSERT_EQ(seen, 300);
  EXPECT_EQ(nlohmann::json::parse(ReadText(store))["DailySteps"], 9);
}

}  // namespace
