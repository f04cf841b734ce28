#pragma once

#include <string>

namespace wp {

/// A folder of the page's file system kept in the browser's IndexedDB, so the saved game lasts
/// across visits. Files are written in memory as usual; Flush() copies them to IndexedDB.
class BrowserStorage {
 public:
  /// Mounts `folder` and starts reading what IndexedDB holds into it; loaded() tells when done.
  explicit BrowserStorage(std::string folder);

  [[nodiscard]] const std::string& folder() const { return folder_; }
  /// Whether the folder holds what was saved (or the reading failed, leaving it empty).
  [[nodiscard]] bool loaded() const;
  /// Copies the folder to IndexedDB; a flush asked for while one runs follows it.
  void Flush();

 private:
  std::string folder_;
};

}  // namespace wp
