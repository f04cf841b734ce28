#include "engine/core/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/FileBytes.h"
#include "engine/core/Quoted.h"

namespace wp {

namespace fs = std::filesystem;

#ifndef __EMSCRIPTEN__
namespace {

/// "process 1234 ('wanderpet')" from what the owner wrote in the lock file; the name is the
/// system's, when it tells.
std::string Owner(const fs::path& lockFile) {
  const FileBytes held = FileBytes::Read(lockFile);
  int pid = 0;
  const std::string& text = held.bytes;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (held.status != FileBytes::Status::kRead || ec != std::errc() || pid <= 0) {
    return "another process";
  }
  std::string owner = "process " + std::to_string(pid);
  FileBytes name = FileBytes::Read("/proc/" + std::to_string(pid) + "/comm");
  if (name.status == FileBytes::Status::kRead && !name.bytes.empty()) {
    if (name.bytes.back() == '\n') name.bytes.pop_back();
    owner += " (" + Quoted(name.bytes) + ")";
  }
  (void)end;
  return owner;
}

}  // namespace
#endif

fs::path StoreLock::LockFileOf(const fs::path& file) {
  return fs::path(file.string() + ".lock");
}

StoreLock::StoreLock(const fs::path& file) {
#ifdef __EMSCRIPTEN__
  // The page's file system is its own memory, copied to the browser's storage: nothing else
  // shares it.
  (void)file;
  held_ = true;
#else
  const fs::path lockFile = LockFileOf(file);
  std::error_code ignored;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
  // Never through a link: a run would empty the file it names and write its pid there.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // A lock file that is there but cannot be written (a folder made read-only) still locks.
  if (fd_ < 0 && errno != ELOOP) fd_ = ::open(lockFile.c_str(), O_RDONLY | kFlags);
  struct stat held {};
  // A hard link to the store (or to anything) would be emptied just the same.
  const bool foreign =
      fd_ < 0 ? errno == ELOOP
              : ::fstat(fd_, &held) != 0 || !S_ISREG(held.st_mode) || held.st_nlink > 1;
  if (foreign) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw PrefsFileError(file.string() + ": its lock file " + lockFile.string() +
                         " is a link or not a regular file; remove it");
  }
  if (fd_ < 0) return;
  // Every path to the store, hard links too, reaches the store's own file.
  storeFd_ = ::open(file.c_str(), O_RDONLY | kFlags);
  enum class Claim { kTaken, kBusy, kUnsupported };
  const auto claim = [](int fd) {
    int locked = 0;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return Claim::kTaken;
    return errno == EWOULDBLOCK ? Claim::kBusy : Claim::kUnsupported;
  };
  const Claim onLockFile = claim(fd_);
  const Claim onStore =
      storeFd_ >= 0 && onLockFile == Claim::kTaken ? claim(storeFd_) : Claim::kTaken;
  if (onLockFile != Claim::kTaken || onStore == Claim::kBusy) {
    ::close(fd_);
    fd_ = -1;
    if (storeFd_ >= 0) ::close(storeFd_);
    storeFd_ = -1;
    if (onLockFile == Claim::kUnsupported) return;
    throw StoreInUseError(file.string() + ": in use by " + Owner(lockFile) + " (it holds " +
                          lockFile.string() + "); one run of the game at a time keeps a store");
  }
  held_ = true;
  // For the message of the next one; a full disk leaves it empty, and the lock holds all the
  // same.
  const std::string pid = std::to_string(::getpid());
  if (::ftruncate(fd_, 0) == 0) {
    const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    (void)written;
  }
#endif
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
  if (storeFd_ >= 0) ::close(storeFd_);
}

}  // namespace wp
