/*
 * Tests a key-value store kept in a JSON file, using real files in a folder of their own. They
 * cover round trips, autosave on a clock the test controls, files that can't be read whole,
 * ownership of the file by one store at a time, and failed writes. Stores are often opened in
 * inner blocks, because closing one both saves its changes and frees the file for the next. The
 * last test kills saving processes at arbitrary moments and checks that the file still holds one
 * complete set of values.
 */
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace wp {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exactly as stored. A file that can't be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed before the
// next statement runs.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests that run side by side out of each other's
    // folder.
    dir_ =
        fs::temp_directory_path() / ("wp-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    // Clears what an earlier run with the same process id may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.json";
    log_.AddSink(collector_.AsSink());
  }
  void TearDown() override { fs::remove_all(dir_); }

  /// Files in the folder whose names start with `prefix`.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    // Looks at the folder's own entries only, and in no particular order, so callers that expect
    // several must sort them.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
  }

  fs::path dir_;
  fs::path file_;
  Log log_;
  LogCollector collector_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoANewStoreOnTheSameFile) {
  {
    // Scoped so that this store has let go of the file before the second one opens it.
    PreferenceStore store(file_, log_);
    store.SetInt("steps", 250);
    store.SetInt("low", INT_MIN);
    store.SetString("date", "20240131");
    store.SetString("quoted", "a \"b\"\n\\ é");
    store.SetString("empty", "");
    store.SetString("kind", "was a string");
    store.SetInt("kind", 7);  // the last kind set wins
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
  }
  PreferenceStore store(file_, log_);
  EXPECT_EQ(store.GetInt("steps"), 250);
  EXPECT_EQ(store.GetInt("low"), INT_MIN);
  EXPECT_EQ(store.GetString("date"), "20240131");
  EXPECT_EQ(store.GetString("quoted"), "a \"b\"\n\\ é");
  EXPECT_TRUE(store.HasKey("empty"));
  // An empty string is a stored value, not a missing one, so the fallback is not used.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetInt("kind"), 7);
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetInt("missing", -3), -3);
  // A value of the other kind reads as the fallback.
  EXPECT_EQ(store.GetInt("date", 5), 5);
  EXPECT_EQ(store.GetString("steps", "none"), "none");
  EXPECT_TRUE(collector_.entries().empty());
}

TEST_F(PreferenceStoreTest, ReadsAFileWrittenByHandUpToTheIntLimits) {
  WriteBytes(file_, R"({"max": 2147483647, "min": -2147483648, "name": "Pip"})");
  const PreferenceStore store(file_, log_);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetString("name"), "Pip");
  EXPECT_TRUE(collector_.entries().empty());
}

TEST_F(PreferenceStoreTest, AutosavesOnceAChangeHasWaitedAndOnSaveAndClose) {
  // The store reads its time from this variable through the lambda, so the test moves the clock by
  // assigning to it.
  double now = 100;
  // What is on disk, read beside the store that owns the file.
  auto stored = [&] {
    // Parses without exceptions: a missing or torn file gives a discarded value, which is no
    // object and so reads as -1.
    const nlohmann::json doc = nlohmann::json::parse(ReadBytes(file_), nullptr, false);
    return doc.is_object() ? doc.value("n", -1) : -1;
  };
  {
    PreferenceStore store(file_, log_, [&] { return now; });
    store.SetInt("n", 1);
    now += 1.5;
    store.SetInt("n", 2);  // a later change does not postpone the write
    // The clock stands at 101.5, and the wait is counted from the first change at 100, not from
    // the second at 101.5.
    store.Tick();
    EXPECT_FALSE(fs::exists(file_));
    now = 100 + PreferenceStore::kAutoSaveSeconds;
    store.Tick();
    EXPECT_EQ(stored(), 2);
    EXPECT_FALSE(store.dirty());

    store.SetInt("n", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(stored(), 3);

    store.SetInt("n", 4);
    // No time has passed since the change, so the tick leaves 3 on disk. Closing the store then
    // writes the 4.
    store.Tick();
    EXPECT_EQ(stored(), 3);
  }
  EXPECT_EQ(stored(), 4);
  EXPECT_TRUE(collector_.entries().empty());
}

struct UnreadableCase {
  const char* name;
  // The whole file in the first test that uses this, and only the text of one value in the second.
  // A std::string with an explicit length can hold the zero byte of the binary case.
  std::string bytes;
};

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const UnreadableCase cases[] = {
      {"empty file", ""},
      {"cut short", R"({"n": 1, "s": "ab)"},
      {"not an object", "[1, 2]"},
      {"binary", std::string("\xff\x00\x01", 3)},
      {"beyond double", R"({"n": 1e999})"},
      {"too deep", std::string(200, '[') + std::string(200, ']')},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The prefix also matches the store's own file, so each case starts with nothing left from the
    // one before.
    for (const fs::path& old : FilesStartingWith("prefs.json")) fs::remove(old);
    // Empties the collector, so the count of one warning below belongs to this case alone.
    collector_.Take();
    WriteBytes(file_, c.bytes);
    {
      PreferenceStore store(file_, log_);
      EXPECT_FALSE(store.HasKey("n"));
      EXPECT_FALSE(fs::exists(file_));
      const std::vector<fs::path> aside = FilesStartingWith("prefs.json.unreadable-");
      // Must hold before aside[0] is read.
      ASSERT_EQ(aside.size(), 1U);
      EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
      ASSERT_EQ(collector_.entries().size(), 1U);
      const LogEntry& warning = collector_.entries()[0];
      EXPECT_EQ(warning.level, LogLevel::kWarning);
      // The space after the path matters: the moved file's path begins with the same characters,
      // and without the space it would satisfy this check too.
      EXPECT_NE(warning.text.find(file_.string() + " "), std::string::npos) << warning.text;
      EXPECT_NE(warning.text.find(aside[0].string()), std::string::npos) << warning.text;
      store.SetInt("n", 9);
    }
    // The value set above was saved when the block closed the store, so moving the bad file aside
    // leaves the path usable.
    EXPECT_EQ(PreferenceStore(file_, log_).GetInt("n"), 9);
  }
}

TEST_F(PreferenceStoreTest, AValueThatCannotBeTakenIsLeftOutAndTheFileCopiedAside) {
  const UnreadableCase cases[] = {
      {"a fraction", "1.5"},        {"a boolean", "true"},           {"null", "null"},
      {"an array", "[1, 2]"},       {"nested", R"({"m": 1})"},       {"above int", "2147483648"},
      {"below int", "-2147483649"}, {"given twice", R"(1, "n": 2)"},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The dot at the end of the prefix spares prefs.json itself, which is overwritten below, and
    // removes the copies made by the last case.
    for (const fs::path& old : FilesStartingWith("prefs.json.")) fs::remove(old);
    collector_.Take();
    // Puts the case's text in as the value of n, between two good values. "Given twice" becomes
    // "n": 1, "n": 2 and so makes a duplicate key.
    const std::string bytes = R"({"DailySteps": 8000, "n": )" + c.bytes + R"(, "day": "20261223"})";
    WriteBytes(file_, bytes);
    {
      PreferenceStore store(file_, log_);
      EXPECT_EQ(store.GetInt("DailySteps"), 8000);
      EXPECT_EQ(store.GetString("day"), "20261223");
      EXPECT_FALSE(store.HasKey("n"));
      // Loading alone doesn't rewrite the file: it is copied aside, not moved, and keeps its bytes
      // until the next save.
      EXPECT_EQ(ReadBytes(file_), bytes);
      const std::vector<fs::path> copies = FilesStartingWith("prefs.json.original-");
      ASSERT_EQ(copies.size(), 1U);
      EXPECT_EQ(ReadBytes(copies[0]), bytes);
      ASSERT_EQ(collector_.entries().size(), 1U);
      const std::string& warning = collector_.entries()[0].text;
      EXPECT_NE(warning.find(file_.string() + ": left out 'n' ("), std::string::npos) << warning;
      EXPECT_NE(warning.find(copies[0].string()), std::string::npos) << warning;
      // Makes the store dirty, so that closing it writes a file without the value left out.
      store.SetInt("DailySteps", 8001);
    }
    // What was saved reads whole: no second copy, no warning.
    EXPECT_EQ(PreferenceStore(file_, log_).GetInt("DailySteps"), 8001);
    EXPECT_EQ(FilesStartingWith("prefs.json.original-").size(), 1U);
    EXPECT_EQ(collector_.entries().size(), 1U);
  }
}

TEST_F(PreferenceStoreTest, OnlyARegularFileIsEverTaken) {
  EXPECT_THROW(PreferenceStore(dir_, log_), PrefsFileError);
  EXPECT_THROW(PreferenceStore("/dev/null", log_), PrefsFileError);
  // The folder is still in its place, so the refusal did not move it aside as an unreadable file
  // would be.
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_TRUE(FilesStartingWith(dir_.filename().string() + ".unreadable-").empty());
}

TEST_F(PreferenceStoreTest, TemporariesOfKilledSavesAreRemovedAtTheNextStart) {
  WriteBytes(file_, R"({"n": 3})");
  WriteBytes(dir_ / "prefs.json.tmp-a1B2c3", R"({"n": 4})");
  WriteBytes(dir_ / "prefs.json.tmp-Zz9Yy8", "");
  // Shares the suffix but not the store's file name, so it has to survive the cleanup.
  WriteBytes(dir_ / "other.json.tmp-a1B2c3", "not ours");
  const PreferenceStore store(file_, log_);
  EXPECT_EQ(store.GetInt("n"), 3);
  EXPECT_TRUE(FilesStartingWith("prefs.json.tmp-").empty());
  EXPECT_EQ(FilesStartingWith("other.json.tmp-").size(), 1U);
}

TEST_F(PreferenceStoreTest, OneOwnerAtATimeAndItsTemporariesAreLeftAloneWhileItLives) {
  // The child uses this pipe to tell the parent that it holds the store.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t owner = ::fork();
  ASSERT_GE(owner, 0);
  // The child must never return into the test framework, or it would run the rest of the tests and
  // the teardown a second time. It therefore leaves through _exit or by being killed.
  if (owner == 0) {
    ::close(ready[0]);
    const Log quiet;
    const PreferenceStore store(file_, quiet);
    // Sent only after the store is constructed, so the parent can't try the file before it is
    // owned.
    if (::write(ready[1], "!", 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char signal = 0;
  // If the child dies early, no write end is left open, so the read returns 0 and fails the test
  // instead of waiting forever.
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  ::close(ready[0]);
  // The owner's save in flight, as far as anyone can tell.
  WriteBytes(dir_ / "prefs.json.tmp-a1B2c3", R"({"n": 4})");
  // Caught by hand because the message is checked as well: it has to name the file and the process
  // that holds it.
  try {
    const PreferenceStore second(file_, log_);
    ADD_FAILURE() << "a second store took the file";
  } catch (const StoreInUseError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find(file_.string()), std::string::npos) << text;
    EXPECT_NE(text.find("process " + std::to_string(owner)), std::string::npos) << text;
  }
  EXPECT_EQ(FilesStartingWith("prefs.json.tmp-").size(), 1U);

  // Killed, the owner lets go at once, and what it left is the next one's to remove.
  ::kill(owner, SIGKILL);
  int status = 0;
  // Waits until the process is really gone. The kill only sends the signal, and opening the store
  // before then could still find it owned.
  ASSERT_EQ(::waitpid(owner, &status, 0), owner);
  {
    const PreferenceStore next(file_, log_);
    EXPECT_TRUE(FilesStartingWith("prefs.json.tmp-").empty());
    // In one process as well: a second store on the file would save over the first's values.
    EXPECT_THROW(PreferenceStore(file_, log_), StoreInUseError);
  }
  // The store named next was closed with its block, which frees the file within the same process
  // too.
  EXPECT_NO_THROW(PreferenceStore(file_, log_));
}

TEST_F(PreferenceStoreTest, SecondUnreadableFileDoesNotOverwriteTheFirstMovedOne) {
  WriteBytes(file_, "first broken");
  { const PreferenceStore store(file_, log_); }
  WriteBytes(file_, "second broken");
  { const PreferenceStore store(file_, log_); }
  std::vector<std::string> kept;
  for (const fs::path& aside : FilesStartingWith("prefs.json.unreadable-")) {
    kept.push_back(ReadBytes(aside));
  }
  // The folder lists files in no fixed order, so the contents are sorted before they are compared.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first broken", "second broken"}));
}

TEST_F(PreferenceStoreTest, FailedWriteIsReportedAndRetriedLater) {
  // A plain file where the store needs a folder makes creating that folder fail, whatever rights
  // the test runs with.
  const fs::path blocker = dir_ / "not-a-folder";
  WriteBytes(blocker, "x");
  const fs::path file = blocker / "prefs.json";
  double now = 0;
  PreferenceStore store(file, log_, [&] { return now; });
  std::vector<std::string> reported;
  store.OnSaveFailed([&](const std::string& message) { reported.push_back(message); });
  store.SetInt("n", 1);

  EXPECT_FALSE(store.Save());
  ASSERT_EQ(reported.size(), 1U);
  // The failed save keeps the change pending, which is what lets a later tick try again.
  EXPECT_TRUE(store.dirty());
  ASSERT_EQ(collector_.entries().size(), 1U);
  const std::string& warning = collector_.entries()[0].text;
  EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
  EXPECT_NE(warning.find("create_directories"), std::string::npos) << warning;

  // Autosave does not hammer a failing disk every frame.
  now = 1;
  store.Tick();
  EXPECT_EQ(collector_.entries().size(), 1U);
  // The first try failed at 0. The tick at 1 was too early and logged nothing, while this one
  // tries again and adds the second warning.
  now = 2;
  store.Tick();
  EXPECT_EQ(collector_.entries().size(), 2U);

  fs::remove(blocker);
  now = 4;
  store.Tick();
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(PreferenceStore(file, log_).GetInt("n"), 1);
  EXPECT_EQ(collector_.entries().size(), 2U);
}

// The "s" of a value set written with "n" = k: its length swings between short and long so that
// a file mixing two writes could not pass.
std::string PayloadFor(int k) {
  // Odd k gives over 3000 characters and even k fewer than 40: 7 gives 3007, 8 gives 8. Each save
  // therefore differs greatly in length from the one before it.
  return std::string(k % 2 ? 3000 + k % 1000 : k % 40, 'x');
}

TEST_F(PreferenceStoreTest, KilledWhileSavingLeavesOneCompleteValueSet) {
  {
    PreferenceStore store(file_, log_);
    // Seeds both keys, so the first child has a number to count on from.
    store.SetInt("n", 0);
    store.SetString("s", PayloadFor(0));
  }
  // The fixed seed repeats the same pauses in every run, though where a kill lands still depends
  // on scheduling.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> pauseMicros(0, 20000);
  int lastSeen = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int savedOnce[2];
    ASSERT_EQ(::pipe(savedOnce), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child saves in an endless loop, and only a failed save or the parent's kill ends it.
    if (child == 0) {
      ::close(savedOnce[0]);
      const Log quiet;
      PreferenceStore store(file_, quiet);
      // Goes on from the number on disk, so n keeps growing from one round to the next.
      for (int k = store.GetInt("n") + 1;; ++k) {
        store.SetInt("n", k);
        store.SetString("s", PayloadFor(k));
        if (!store.Save()) ::_exit(1);
        // Reports the first save only. Setting the descriptor to -1 afterwards keeps later turns
        // from writing to the closed pipe.
        if (savedOnce[1] >= 0 && ::write(savedOnce[1], "!", 1) == 1) {
          ::close(savedOnce[1]);
          savedOnce[1] = -1;
        }
      }
    }
    ::close(savedOnce[1]);
    // Every round gets a save through, then the kill lands anywhere in the saves that follow.
    char signal = 0;
    // False when the child exits before its first save, since the pipe then closes without a byte.
    const bool saved = ::read(savedOnce[0], &signal, 1) == 1;
    ::close(savedOnce[0]);
    if (saved) std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that left through _exit(1) was not ended by a signal, so a failed save is told apart
    // from the intended kill.
    ASSERT_TRUE(saved && WIFSIGNALED(status)) << "the saving child failed";

    const std::string bytes = ReadBytes(file_);
    // Reads the file directly rather than through a store, which would move a torn file aside and
    // start empty.
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << "torn store of " << bytes.size() << " bytes";
    ASSERT_EQ(doc.size(), 2U) << doc.dump();
    const int n = doc.at("n").get<int>();
    // Both values must come from the same save: the text is worked out again from n and compared.
    EXPECT_EQ(doc.at("s").get<std::string>(), PayloadFor(n)) << "n = " << n;
    // Each round completes at least one save numbered above the last one seen, so an equal or
    // smaller n would mean that a finished save was lost.
    EXPECT_GT(n, lastSeen);
    lastSeen = n;
  }
  // Temporary files a kill left behind are not taken for the store.
  const PreferenceStore store(file_, log_);
  EXPECT_EQ(store.GetInt("n"), lastSeen);
  EXPECT_TRUE(collector_.entries().empty());
}

}  // namespace
}  // namespace wp
