#pragma once

#include <filesystem>

namespace wp::app {

/// The game's Assets folder: $WANDERPET_ASSETS, else ./Assets, else the one in the source tree
/// the executable was built from.
[[nodiscard]] std::filesystem::path AssetsRoot();
/// Assets/Scenes/Main.scene.json.
[[nodiscard]] std::filesystem::path MainScene();
/// The picture the game's window (and page) shows as its icon: the mascot as it is first seen.
[[nodiscard]] std::filesystem::path GameIcon(const std::filesystem::path& assets);
/// The player's saved game (the preference store file): $XDG_DATA_HOME/wanderpet/prefs.json, by
/// default
/// ~/.local/share/wanderpet/prefs.json.
[[nodiscard]] std::filesystem::path SavedGameFile();
/// A new screenshot's file, beside the saved game: screenshots/wanderpet-DATE-TIME-MS.png.
[[nodiscard]] std::filesystem::path NewScreenshotFile();

}  // namespace wp::app
