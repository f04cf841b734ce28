#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wp {

/// Replacing a file so that a crash or a power cut leaves the old file or the new one, never a
/// part: the bytes go to a temporary file beside it (`<name>.tmp-XXXXXX`), which is synced and
/// renamed over the file, and then the folder is synced (rename alone is atomic, not durable).
class DurableFile {
 public:
  /// The suffix of the temporary files, followed by six characters of mkstemp's.
  static constexpr std::string_view kTemporaryInfix = ".tmp-";

  /// Writes `bytes` as the whole of `file`, creating its folder when missing. A link is written
  /// through: the file it names is replaced, beside itself (Resolve), and keeps its mode. A file
  /// without write permission is refused rather than replaced. Returns which call failed and why
  /// ("write: No space left on device"); none when all went well. A failed write leaves the file
  /// as it was and removes its temporary file.
  [[nodiscard]] static std::optional<std::string> Replace(const std::filesystem::path& file,
                                                          std::string_view bytes);
  /// Writes `bytes` into something that is not a regular file and cannot be replaced (a device,
  /// a pipe), checking every write. Same result as Replace.
  [[nodiscard]] static std::optional<std::string> WriteInto(const std::filesystem::path& file,
                                                            std::string_view bytes);
  /// The file that `file` names, its last component's symbolic links followed (a relative link
  /// from the link's own folder), so that a save replaces the file and not the link. A link
  /// into /proc (/dev/stdout's, a descriptor's) is left unfollowed: what it names is no file of
  /// ours, and the result then is still a link.
  [[nodiscard]] static std::filesystem::path Resolve(const std::filesystem::path& file);
  /// Whether `name` is that of a temporary file of `file`'s.
  [[nodiscard]] static bool IsTemporaryOf(const std::filesystem::path& file,
                                          const std::string& name);
};

}  // namespace wp
