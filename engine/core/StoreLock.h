#pragma once

#include <filesystem>
#include <stdexcept>

namespace wp {

/// A store path that names something other than a regular file (a folder, a device, a lock
/// file that is a link): refused, since setting it aside, replacing it or writing a lock into it
/// would move or destroy something that is not ours.
class PrefsFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Another process owns the store: the text names the file, the process and its lock file.
class StoreInUseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One process's claim on a store file, so that two runs never save over each other's steps: an
/// advisory lock (flock) on `<file>.lock`, which holds the owner's process id for the message
/// the next one gets, and on the store file itself, so that a hard link to it is held as well
/// (`file` is the resolved path, its links followed, so a symbolic link shares the lock file).
/// The kernel drops the locks when the process ends, however it ends, so a kill never leaves
/// the store stuck; the lock file itself stays, empty of meaning until locked.
class StoreLock {
 public:
  /// Claims `file`, creating its folder when missing. Throws StoreInUseError when another
  /// process (or another store in this one) holds it, and PrefsFileError when the lock file is
  /// a link or not a regular file (a run would empty what it names). When no lock file can be made
  /// (a read-only folder), nothing is claimed and held() is false: nobody can save there anyway.
  explicit StoreLock(const std::filesystem::path& file);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  /// Releases the claim.
  ~StoreLock();

  /// Whether this process owns the store, so that what a killed save left beside it is its own
  /// to remove.
  [[nodiscard]] bool held() const { return held_; }

  /// The lock file of `file`.
  [[nodiscard]] static std::filesystem::path LockFileOf(const std::filesystem::path& file);

 private:
  int fd_ = -1;
  /// The store file's own descriptor, locked too; -1 while it is missing.
  int storeFd_ = -1;
  bool held_ = false;
};

}  // namespace wp
