#pragma once

#include <filesystem>
#include <string>

namespace wp {

/// A whole file read with plain system calls, so that a read error (EIO, EISDIR) is a result
/// and never an exception nor a silently short text.
struct FileBytes {
  enum class Status { kRead, kMissing, kFailed };
  Status status = Status::kRead;
  std::string bytes;
  /// "cannot open: REASON" or "cannot read: REASON" when kFailed or kMissing.
  std::string failure;

  [[nodiscard]] static FileBytes Read(const std::filesystem::path& file);
};

}  // namespace wp
