/*
 * Checks how the play command gives up at its start: with no display it exits with 1 and one line
 * of advice, and with an unreadable picture it exits with 2 and names the file. The tests steer
 * each run through environment variables, so they must be set before RunWanderpet is called.
 * Guards undo the changes when their scope ends, which keeps one test's settings out of the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/SimRunner.h"

namespace {

/// Unsets an environment variable for the life of the guard, and puts it back after.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    // Copied into a string, since unsetenv may invalidate the pointer getenv returned.
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;
  ~Unset() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not a copy: the name must outlive the guard, as the literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

/// Points the player's data folder at a fresh one for the life of the guard, so that a test never
/// opens the saved game of whoever runs it.
class OwnDataFolder {
 public:
  OwnDataFolder() { setenv("XDG_DATA_HOME", wp::testing::MakeTempDir().c_str(), 1); }
  OwnDataFolder(const OwnDataFolder&) = delete;
  OwnDataFolder& operator=(const OwnDataFolder&) = delete;
  ~OwnDataFolder() { unsetenv("XDG_DATA_HOME"); }

 private:
  // Initialised before the constructor's body and destroyed after the destructor's, so it saves
  // the old value before the new one is set and restores it last.
  Unset old_{"XDG_DATA_HOME"};
};

TEST(Play, WithoutADisplaySaysSoInOneLinePointingToSimAndFails) {
  const OwnDataFolder data;
  const Unset x11("DISPLAY");
  const Unset wayland("WAYLAND_DISPLAY");
  for (const auto& args : {std::vector<std::string>{"play"}, std::vector<std::string>{}}) {
    const wp::testing::SimResult r = wp::testing::RunWanderpet(args);
    EXPECT_EQ(r.exitCode, 1);
    // On empty output find gives npos and size() - 1 wraps to that same value, so the one-line
    // check below would pass.
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("wanderpet sim"), std::string::npos) << r.err;
  }
}

TEST(Play, AnUnreadablePictureIsNamedAtStartBeforeAnyWindow) {
  const OwnDataFolder data;
  for (const std::string bytes : {"<svg broken", ""}) {
    const std::filesystem::path assets = wp::testing::MakeTempDir();
    std::filesystem::copy(WANDERPET_SOURCE_DIR "/Assets", assets,
                          std::filesystem::copy_options::recursive);
    std::ofstream(assets / "Art" / "trash-can.svg") << bytes;
    const Unset assetsRoot("WANDERPET_ASSETS");
    setenv("WANDERPET_ASSETS", assets.c_str(), 1);
    const wp::testing::SimResult r = wp::testing::RunWanderpet(
        {"play", "--scene", (assets / "Scenes" / "Main.scene.json").string()});
    EXPECT_EQ(r.exitCode, 2) << bytes;
    EXPECT_NE(r.err.find((assets / "Art" / "trash-can.svg").string() + ": cannot read"),
              std::string::npos)
        << r.err;
  }
}

}  // namespace
