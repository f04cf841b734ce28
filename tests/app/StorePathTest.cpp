/*
 * Checks which paths a wanderpet run accepts for its store, scene and picture, and that saved data
 * survives when the run refuses or fails. The tests lay out files, links and modes in temporary
 * folders, run the binary, then compare exit status and contents. RunWanderpet serves the ordinary
 * cases; RunOwn forks directly where a test must choose the child's standard output or user. A
 * path refused up front is expected to exit with 2, a store or output that fails in use with 1.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/SimRunner.h"

namespace {

namespace fs = std::filesystem;
using wp::testing::MakeTempDir;
using wp::testing::RunWanderpet;

// Tests that need a change to save pass the following day, 20261224, as today.
constexpr const char* kSaved = R"({"DailySteps": 5000, "LastRecordedDate": "20261223"})";

// Gives an empty string for a file that is missing or cannot be opened.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// `wanderpet ARGS...` in a process of its own, its standard output on `out` (closed when
/// negative), and run as `uid` when that is not -1; returns its exit status.
int RunOwn(const std::vector<std::string>& args, int out, uid_t uid = static_cast<uid_t>(-1)) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 2);
    // With descriptor 1 closed, the next file the program opens may be given that number, which is
    // the situation the closed-output runs set up.
    if (out >= 0) {
      ::dup2(out, 1);
    } else {
      ::close(1);
    }
    // The group is changed first, because a process that has given up root may no longer change
    // it. The same number serves as user and group, and a failure exits with 126 before the binary
    // is run.
    if (uid != static_cast<uid_t>(-1) && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(126);
    // The pointers borrow from `args`, which stays alive until execv replaces the process; the
    // list must end with a null.
    std::vector<char*> argv{const_cast<char*>("wanderpet")};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(WANDERPET_BINARY, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Death by a signal is kept apart from ordinary exit codes: SIGKILL, number 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(StorePath, APictureOntoOneOfTheRunsInputsIsRefusedAndTheInputKept) {
  const fs::path dir = MakeTempDir();
  const fs::path store = dir / "prefs.json";
  std::ofstream(store) << kSaved;
  fs::create_symlink(store, dir / "link.json");
  const fs::path trace = dir / "walk.csv";
  std::ofstream(trace) << "t,x,y,z\n0,0,0,-1\n";
  const fs::path scene = dir / "s.scene.json";
  std::ofstream(scene) << R"({"objects": []})";
  const std::string fresh = (dir / "new.json").string();
  struct Case {
    std::vector<std::string> args;
    fs::path kept;
  };
  // The store is named directly, through a link, with a redundant "." and by its lock file. In the
  // last case the file does not exist yet, so the clash can only be found from the paths.
  const Case cases[] = {
      {{"--prefs", store.string(), "--render", store.string()}, store},
      {{"--prefs", store.string(), "--render", (dir / "link.json").string()}, store},
      {{"--prefs", store.string(), "--render", (dir / "." / "prefs.json").string()}, store},
      {{"--prefs", store.string(), "--render", store.string() + ".lock"}, store},
      {{"--accel-trace", trace.string(), "--render", trace.string()}, trace},
      {{"--scene", scene.string(), "--render", scene.string()}, scene},
      {{"--prefs", fresh, "--render", fresh}, fresh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const std::string before = Contents(c.kept);
    std::vector<std::string> args{"sim", "--frames", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunWanderpet(args);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("the run reads that file"), std::string::npos) << r.err;
    EXPECT_EQ(Contents(c.kept), before);
  }
}

TEST(StorePath, ASaveWritesThroughALinkAndKeepsTheFilesMode) {
  const fs::path dir = MakeTempDir();
  const fs::path store = dir / "real" / "prefs.json";
  fs::create_directories(store.parent_path());
  std::ofstream(store) << kSaved;
  // Set explicitly, so that the umask of the test process does not decide the mode compared at the
  // end.
  fs::permissions(store, fs::perms(0644));
  // The relative target is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("real/prefs.json", dir / "link.json");
  const fs::path picture = dir / "real" / "a.png";
  std::ofstream(picture) << "old";
  fs::create_symlink(picture, dir / "a.png");
  const auto r =
      RunWanderpet({"sim", "--prefs", (dir / "link.json").string(), "--today", "20261224",
                    "--render", (dir / "a.png").string(), "--render-size", "54x96"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
  EXPECT_TRUE(fs::is_symlink(dir / "a.png"));
  EXPECT_NE(Contents(store).find("20261224"), std::string::npos) << Contents(store);
  // A PNG file starts with one non-text byte followed by these three letters; the old content
  // would give "ld".
  EXPECT_EQ(Contents(picture).substr(1, 3), "PNG");
  EXPECT_EQ(fs::status(store).permissions(), fs::perms(0644));
}

TEST(StorePath, AStorePathThatIsNoFileOfOursIsRefused) {
  const fs::path dir = MakeTempDir();
  // A link to a descriptor, as /dev/stdout is, with that output going to a regular file.
  const fs::path stdoutLink = dir / "stdout";
  // Each process resolves /proc/self for itself, so in the child this leads to its own output,
  // out.txt. That is a regular file, so checking the kind of file alone would not refuse it.
  fs::create_symlink("/proc/self/fd/1", stdoutLink);
  const fs::path output = dir / "out.txt";
  const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  EXPECT_EQ(RunOwn({"sim", "--prefs", stdoutLink.string(), "--frames", "1"}, out), 2);
  ::close(out);
  EXPECT_TRUE(fs::is_symlink(stdoutLink));

  // An empty path, and one whose trailing slash names a folder; dropping the slash would create
  // p.json.
  for (const std::string& bad : {std::string(), (dir / "p.json/").string()}) {
    SCOPED_TRACE(bad);
    const auto r = RunWanderpet({"sim", "--prefs", bad, "--frames", "1"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_FALSE(fs::exists(dir / "p.json"));
  }
  EXPECT_EQ(RunWanderpet({"sim", "--render", "", "--frames", "1"}).exitCode, 2);
  EXPECT_EQ(RunWanderpet({"check-scene", ""}).exitCode, 2);
}

TEST(StorePath, AReadOnlyStoreIsNeverReplaced) {
  const fs::path store = fs::path(MakeTempDir()) / "prefs.json";
  std::ofstream(store) << kSaved;
  // Renaming a new file over this one needs write permission on the folder only, so the mode by
  // itself would not prevent a replacement.
  fs::permissions(store, fs::perms(0444));
  const auto r = RunWanderpet({"sim", "--prefs", store.string(), "--today", "20261224"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("read-only"), std::string::npos) << r.err;
  EXPECT_EQ(Contents(store), kSaved);
  EXPECT_EQ(fs::status(store).permissions(), fs::perms(0444));
}

TEST(StorePath, AStoreThatCannotBeReadStopsTheRunAndIsNotMoved) {
  const fs::path dir = MakeTempDir();
  const fs::path store = dir / "prefs.json";
  std::ofstream(store) << kSaved;
  fs::permissions(store, fs::perms(0000));
  // Root reads whatever the mode: the run is made as nobody, in a folder it may write.
  const uid_t nobody = ::geteuid() == 0 ? 65534 : static_cast<uid_t>(-1);
  fs::permissions(dir, fs::perms(0777));
  const int devnull = ::open("/dev/null", O_WRONLY);
  EXPECT_EQ(RunOwn({"sim", "--prefs", store.string(), "--frames", "1"}, devnull, nobody), 1);
  ::close(devnull);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // The store must still have its own name, and no entry may carry "unreadable" in its name, as a
  // copy set aside would.
  EXPECT_EQ(std::count(names.begin(), names.end(), "prefs.json"), 1);
  for (const std::string& name : names) EXPECT_EQ(name.find("unreadable"), std::string::npos);
  // Makes the file readable again so that this process can compare its contents.
  fs::permissions(store, fs::perms(0644));
  EXPECT_EQ(Contents(store), kSaved);
}

TEST(StorePath, OutputThatCannotBeWrittenFailsTheRun) {
  // Writes to /dev/full fail as on a full disk, though opening it succeeds.
  const int full = ::open("/dev/full", O_WRONLY);
  EXPECT_EQ(RunOwn({"sim", "--frames", "3"}, full), 1);
  ::close(full);
  EXPECT_EQ(RunOwn({"sim", "--frames", "3"}, -1), 1);
  // A closed output never becomes the store's file: the store stays whole JSON.
  const fs::path store = fs::path(MakeTempDir()) / "prefs.json";
  std::ofstream(store) << kSaved;
  // If the store or its replacement were opened as descriptor 1, the printed frames would land in
  // it and its first character would no longer be a brace.
  EXPECT_EQ(RunOwn({"sim", "--prefs", store.string(), "--frames", "3"}, -1), 1);
  EXPECT_EQ(Contents(store).front(), '{');
}

}  // namespace
