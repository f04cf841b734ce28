/*
 * Reads a file in pieces of 1 MiB and hands each line to a callback, joining a line that spans
 * pieces in a carried string. A read error is returned only after the lines completed before it
 * have been given.
 */
#include "engine/core/FileLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/core/ErrnoText.h"

namespace wp {

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20U;

/// Closes the file however the reading ends.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& file)
      : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> FileLines::ForEach(const std::filesystem::path& file,
                                              const std::function<void(std::string_view)>& line) {
  const OpenFile open(file);
  if (open.fd() < 0) return ErrnoText("cannot open");
  std::vector<char> piece(kPiece);
  std::string carried;  // a line begun in an earlier piece
  for (;;) {
    const ssize_t got = ::read(open.fd(), piece.data(), piece.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      // The text is made before `open` is destroyed, so closing cannot disturb errno first.
      return ErrnoText("cannot read");
    }
    if (got == 0) break;
    std::string_view rest(piece.data(), static_cast<std::size_t>(got));
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      // Pieces "ab\ncd" and "ef\n" give "ab" straight from the buffer, then "cdef" from `carried`.
      // Either view holds only during the call, as both buffers are reused.
      if (carried.empty()) {
        line(rest.substr(0, end));
      } else {
        carried.append(rest.substr(0, end));
        line(carried);
        carried.clear();
      }
      rest.remove_prefix(end + 1);
    }
    carried.append(rest);
  }
  // A file ending in '\n' leaves nothing carried, so no extra empty line follows.
  if (!carried.empty()) line(carried);
  return std::nullopt;
}

}  // namespace wp
