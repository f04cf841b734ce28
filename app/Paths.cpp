/*
 * Works out where the game's files live from environment variables, the working directory and a
 * source folder fixed at build time. The scene path builds on the assets folder and the screenshot
 * path on the saved game's folder. Each call looks afresh, and no folder is created here.
 */
#include "app/Paths.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace wp::app {

std::filesystem::path AssetsRoot() {
  // An empty variable counts as unset; a set one is taken without a look at the disk.
  if (const char* env = std::getenv("WANDERPET_ASSETS"); env != nullptr && *env != '\0') return env;
  // An Assets folder without Scenes is passed over. The result is relative, so it follows the
  // working directory.
  if (std::filesystem::is_directory("Assets/Scenes")) return "Assets";
  return std::filesystem::path(WANDERPET_SOURCE_DIR) / "Assets";
}

std::filesystem::path MainScene() {
  return AssetsRoot() / "Scenes" / "Main.scene.json";
}

std::filesystem::path GameIcon(const std::filesystem::path& assets) {
  return assets / "Art" / "mascot-summer.svg";
}

std::filesystem::path SavedGameFile() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::current_path();
  }
  return base / "wanderpet" / "prefs.json";
}

std::filesystem::path NewScreenshotFile() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char name[64];
  std::strftime(name, sizeof name, "wanderpet-%Y%m%d-%H%M%S", &local);
  return SavedGameFile().parent_path() / "screenshots" /
         (std::string(name) + "-" + std::to_string(millis) + ".png");
}

}  // namespace wp::app
