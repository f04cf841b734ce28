/*
 * Reads a whole file into a string with open and read, turning a failure of either into a status
 * and a reason.
 */
#include "engine/core/FileBytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/ErrnoText.h"

namespace wp {

FileBytes FileBytes::Read(const std::filesystem::path& file) {
  FileBytes result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR counts as missing too, as when "a/b" is asked for and "a" is a plain file.
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    result.status = missing ? Status::kMissing : Status::kFailed;
    result.failure = ErrnoText("cannot open");
    return result;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = Status::kFailed;
      result.failure = ErrnoText("cannot read");
      // Drops what earlier reads delivered, so a failed result never carries part of a file.
      result.bytes.clear();
      break;
    }
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return result;
}

}  // namespace wp
