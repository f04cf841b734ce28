#pragma once

#include <string>

#include "engine/core/Forward.h"

namespace wp {

/// A folder of the page's file system kept in the browser's IndexedDB, so the saved game lasts
/// across visits. Files are written in memory as usual; Flush() copies them to IndexedDB.
///
/// The player is told on the page (one line, #notice) whatever keeps their progress from being
/// kept: a write that failed (storage full, storage blocked) is tried again, sooner at first,
/// until one succeeds, and the line goes once it has; without IndexedDB, or when the saved game
/// cannot be read, the game plays and says that its progress will not be kept, and writes
/// nothing, so a saved game the page could not read is never replaced.
///
/// The database is the one the emscripten IDBFS of earlier builds kept (named after the folder,
/// a "FILE_DATA" store of {timestamp, mode, contents} by path), so their saved games load.
class BrowserStorage {
 public:
  /// Makes `folder` and opens the database.
  explicit BrowserStorage(std::string folder);
  BrowserStorage(const BrowserStorage&) = delete;
  BrowserStorage& operator=(const BrowserStorage&) = delete;

  [[nodiscard]] const std::string& folder() const { return folder_; }
  /// Starts reading what IndexedDB holds into the folder (once: later calls do nothing);
  /// loaded() tells when done.
  void Read();
  /// Whether the folder holds what was saved (or the reading failed, leaving it empty).
  [[nodiscard]] bool loaded() const;
  /// Copies the folder's files to IndexedDB; a flush asked for while one runs follows it.
  void Flush();
  /// Once a frame with the game's store in the folder: flushes once the store has written
  /// what it held.
  void FollowSaves(const PreferenceStore& prefs);
  /// Whether no write is running or waiting to be tried again.
  [[nodiscard]] bool idle() const;

 private:
  std::string folder_;
  bool storeWasDirty_ = false;
};

}  // namespace wp
