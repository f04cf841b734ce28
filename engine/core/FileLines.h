#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wp {

/// A file read line by line, a piece at a time, so that a large file never sits in memory
/// whole; as with FileBytes, a read error is a result, never an exception nor a short text.
class FileLines {
 public:
  /// Calls `line` with each line of `file`, without its '\n', in order (the last one also when
  /// it has no '\n'). Returns "cannot open: REASON" or "cannot read: REASON" when the file cannot
  /// be read; none when every line was given. What `line` throws goes through.
  [[nodiscard]] static std::optional<std::string> ForEach(
      const std::filesystem::path& file, const std::function<void(std::string_view)>& line);
};

}  // namespace wp
