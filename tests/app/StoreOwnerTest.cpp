/*
 * Starts real wanderpet processes on the same store and checks which of them may use it and what
 * becomes of the files beside it. RunningSim keeps one sim alive as the owner and waits until the
 * lock file carries its pid; the tests then launch further runs and judge them by exit code, error
 * text and the folder's contents. The last test needs no owner: it plants links at the lock's path
 * and expects the run to stop without changing what they point to.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/SimRunner.h"

namespace {

namespace fs = std::filesystem;
using wp::testing::MakeTempDir;
using wp::testing::RunWanderpet;

/// `wanderpet sim --prefs STORE` running in a process of its own until killed; it owns the
/// store once its lock file names it.
class RunningSim {
 public:
  // The huge frame count keeps the child from ending by itself while a test is using it.
  explicit RunningSim(const fs::path& store) {
    pid_ = ::fork();
    // The child leaves only through exec or _exit, so the test process's exit handlers and
    // buffered output are not run a second time in the copy.
    if (pid_ == 0) {
      const int devnull = ::open("/dev/null", O_WRONLY);
      ::dup2(devnull, 1);
      ::execl(WANDERPET_BINARY, "wanderpet", "sim", "--prefs", store.c_str(), "--frames",
              "2000000000", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Polls every 10 ms, 500 times at most, so the wait lasts about five seconds. Without it a
    // second run could reach the store first and become the owner itself.
    const fs::path lock = store.string() + ".lock";
    for (int i = 0; i < 500 && Owner(lock) != std::to_string(pid_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // A copy would hold the same pid, and both destructors would try to kill and reap it.
  RunningSim(const RunningSim&) = delete;
  RunningSim& operator=(const RunningSim&) = delete;
  ~RunningSim() { Kill(); }

  [[nodiscard]] pid_t pid() const { return pid_; }
  // May be called more than once: the pid is cleared, so the destructor does nothing after an
  // explicit call. The guard also covers a failed fork, whose -1 would make kill() signal every
  // process it may reach. SIGKILL leaves the child no chance to tidy up, and waitpid returns only
  // once it is gone.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  // A missing or empty lock file gives an empty string, which matches no pid, so the constructor
  // keeps polling.
  static std::string Owner(const fs::path& lock) {
    std::ifstream in(lock);
    std::string pid;
    in >> pid;
    return pid;
  }

  pid_t pid_ = 0;
};

TEST(StoreOwner, ASecondRunOnTheSameStoreExitsNamingTheFileAndItsOwner) {
  const fs::path store = fs::path(MakeTempDir()) / "prefs.json";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // sim starts.
  std::ofstream(store) << R"({"DailySteps": 2076, "LastRecordedDate": "20261223"})";
  RunningSim first(store);
  ASSERT_GT(first.pid(), 0);
  // A save of the owner's in flight: a starting run must not take it for a leftover.
  const fs::path inFlight = store.string() + ".tmp-a1B2c3";
  std::ofstream(inFlight) << R"({"DailySteps": 2077})";

  const std::string owner = "process " + std::to_string(first.pid());
  for (const char* mode : {"sim", "play"}) {
    SCOPED_TRACE(mode);
    const auto r = RunWanderpet({mode, "--prefs", store.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.lines.empty()) << r.out;
    EXPECT_NE(r.err.find(store.string() + ": in use by " + owner), std::string::npos) << r.err;
    // The first newline is also the last character: the error is exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_TRUE(fs::exists(inFlight));
  }

  // Killed, the owner lets go at once; what it left is the next run's to remove.
  first.Kill();
  const auto r = RunWanderpet(
      {"sim", "--prefs", store.string(), "--today", "20261223", "--watch", "GameLogic.Steps"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(fs::exists(inFlight));
}

TEST(StoreOwner, ARunWithoutAStoreNeitherTouchesNorWaitsForThePlayersOne) {
  const fs::path data = MakeTempDir();
  const fs::path store = data / "wanderpet" / "prefs.json";
  fs::create_directories(store.parent_path());
  RunningSim player(store);
  ASSERT_GT(player.pid(), 0);
  // The held store lies at wanderpet/prefs.json under this folder. The variable is removed right
  // after the run so that later tests do not inherit it.
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  const auto r = RunWanderpet({"sim", "--frames", "1"});
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The player's run saves as it goes; nothing else appears beside its store.
  for (const auto& entry : fs::directory_iterator(store.parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.lock" ||
                name.rfind("prefs.json.tmp-", 0) == 0)
        << name;
  }
}

TEST(StoreOwner, EveryPathToTheStoreFileIsHeldByItsOwner) {
  const fs::path dir = MakeTempDir();
  const fs::path store = dir / "prefs.json";
  std::ofstream(store) << R"({"DailySteps": 5000, "LastRecordedDate": "20261223"})";
  fs::create_symlink(store, dir / "soft.json");
  // A symlink can be resolved to prefs.json, but a hard link is an equal name for the same file,
  // so comparing resolved paths would not reveal the owner here.
  fs::create_hard_link(store, dir / "hard.json");
  RunningSim owner(store);
  ASSERT_GT(owner.pid(), 0);
  for (const char* other : {"soft.json", "hard.json"}) {
    SCOPED_TRACE(other);
    const auto r = RunWanderpet({"sim", "--prefs", (dir / other).string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("in use by"), std::string::npos) << r.err;
  }
}

TEST(StoreOwner, ALockFileThatIsALinkIsRefusedAndWhatItNamesIsLeftAlone) {
  const fs::path dir = MakeTempDir();
  const fs::path store = dir / "prefs.json";
  const std::string saved = R"({"DailySteps": 5000, "LastRecordedDate": "20261223"})";
  std::ofstream(store) << saved;
  std::ofstream(dir / "other.txt") << "not ours";
  const fs::path lock = store.string() + ".lock";
  const auto contents = [](const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The lambdas capture nothing, so they convert to this plain function pointer and get both paths
  // as arguments.
  struct Case {
    const char* name;
    void (*make)(const fs::path& lock, const fs::path& dir);
  };
  const Case cases[] = {
      {"to the store",
       [](const fs::path& l, const fs::path& d) { fs::create_symlink(d / "prefs.json", l); }},
      {"to another file",
       [](const fs::path& l, const fs::path& d) { fs::create_symlink(d / "other.txt", l); }},
      {"dangling",
       [](const fs::path& l, const fs::path& d) { fs::create_symlink(d / "nowhere", l); }},
      {"a hard link",
       [](const fs::path& l, const fs::path& d) { fs::create_hard_link(d / "other.txt", l); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the link left by the previous case, not its target; on the first pass there is
    // nothing to remove, which is no error.
    fs::remove(lock);
    c.make(lock, dir);
    const auto r = RunWanderpet({"sim", "--prefs", store.string(), "--frames", "1"});
    // A refused lock path exits with 2, unlike a store in use, which exits with 1.
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find(lock.string()), std::string::npos) << r.err;
    EXPECT_EQ(contents(store), saved);
    EXPECT_EQ(contents(dir / "other.txt"), "not ours");
    // Opening the dangling link with permission to create would have made this file.
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
  }
}

}  // namespace
