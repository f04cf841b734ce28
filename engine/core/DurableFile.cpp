/*
 * Saves bytes through POSIX calls and returns a failure as text, built from errno right after the
 * failing call. Replace resolves links first, so that the temporary file lies in the real file's
 * folder and the rename only swaps a name there. WriteInto writes straight into its target, with
 * no temporary file.
 */
#include "engine/core/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/ErrnoText.h"

namespace wp {

namespace fs = std::filesystem;

namespace {

using Failure = std::optional<std::string>;

bool WriteAll(int fd, std::string_view bytes) {
  // A write may take only part: 4 of 10 bytes taken leaves 6 for the next round. One interrupted
  // by a signal is repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

Failure SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrnoText("open folder");
  Failure failure;
  if (::fsync(fd) != 0) failure = ErrnoText("fsync folder");
  ::close(fd);
  return failure;
}

}  // namespace

fs::path DurableFile::Resolve(const fs::path& file) {
  // As the system does: past 40 links a path is a loop.
  constexpr int kMaxLinks = 40;
  fs::path resolved = file;
  std::error_code error;
  // A missing path is no link and ends the loop, so a link to a file not yet there yields that
  // file's name.
  for (int links = 0; links < kMaxLinks && fs::is_symlink(resolved, error); ++links) {
    fs::path target = fs::read_symlink(resolved, error);
    if (error) break;
    // A link /a/b to "c" becomes /a/c.
    if (target.is_relative()) target = resolved.parent_path() / target;
    if (target.string().rfind("/proc/", 0) == 0) break;
    resolved = target;
  }
  return resolved;
}

Failure DurableFile::Replace(const fs::path& named, std::string_view bytes) {
  const fs::path file = Resolve(named);
  struct stat old {};
  const bool existed = ::stat(file.c_str(), &old) == 0;
  // Checked here because a rename needs write permission on the folder, not on the file it
  // replaces.
  if (existed && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return file.string() + " is read-only; it is not replaced";
  }
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "create_directories " + folder.string() + ": " + error.message();

  std::string temp =
      (folder / (file.filename().string() + std::string(kTemporaryInfix) + "XXXXXX")).string();
  // Fills in the X's within `temp`, which then names the real file for the rename and the cleanup.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return ErrnoText("mkstemp");
  Failure failure;
  // mkstemp makes 0600; the file keeps the mode it was given.
  if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) {
    failure = ErrnoText("fchmod");
  } else if (!WriteAll(fd, bytes)) {
    failure = ErrnoText("write");
  } else if (::fsync(fd) != 0) {
    failure = ErrnoText("fsync");
  }
  // Closes after a failure too, but the first failure is the one reported.
  if (::close(fd) != 0 && !failure) failure = ErrnoText("close");
  if (!failure && ::rename(temp.c_str(), file.c_str()) != 0) failure = ErrnoText("rename");
  if (failure) {
    ::unlink(temp.c_str());
    return failure;
  }
  return SyncFolder(folder);
}

Failure DurableFile::WriteInto(const fs::path& file, std::string_view bytes) {
  // Without O_CREAT, a missing target is a failure.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoText("open");
  Failure failure;
  if (!WriteAll(fd, bytes)) failure = ErrnoText("write");
  if (::close(fd) != 0 && !failure) failure = ErrnoText("close");
  return failure;
}

bool DurableFile::IsTemporaryOf(const fs::path& file, const std::string& name) {
  const std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
  // Six stands for mkstemp's characters: "a.txt.tmp-x1Y2z3" belongs to "a.txt".
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace wp
