#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wp {

class Log;

/// The game's persistent key/value store of integers and strings.
///
/// Setting a value only changes memory (it runs every frame). When values reach the disk is the
/// store's own policy: on Save(), when the store is closed (the game quits), when the app goes
/// to the background (the platform calls Save()), and from Tick() once an unsaved change is
/// kAutoSaveSeconds old, so a killed game loses at most the last few seconds.
/// A write replaces the file atomically and durably: a crash leaves the old or the new file.
class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  /// Monotonic seconds; tests give their own.
  using Clock = std::function<double()>;

  static constexpr double kAutoSaveSeconds = 2.0;

  /// A store held in memory only, thrown away at the end.
  PreferenceStore();
  /// A store kept in `file` (created on the first write). A file that cannot be read or parsed
  /// is moved aside under a name that says so, a warning on `log` names both files, and the
  /// store starts empty.
  PreferenceStore(std::filesystem::path file, const Log& log, Clock clock = {});
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  /// Writes what is unsaved.
  ~PreferenceStore();

  /// The integer under `key`; `fallback` when absent or when the key holds a string.
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  /// The string under `key`; `fallback` when absent or when the key holds an integer.
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  [[nodiscard]] bool HasKey(std::string_view key) const;

  /// Writes to disk now when there are unsaved changes. Returns false (after a warning on the
  /// log) when the write failed; the values stay in memory and the next save tries again.
  bool Save();
  /// Once a frame: saves when an unsaved change has waited kAutoSaveSeconds.
  void Tick();

  [[nodiscard]] const std::optional<std::filesystem::path>& file() const { return file_; }
  [[nodiscard]] bool dirty() const { return dirtySince_.has_value(); }

 private:
  void MarkDirty();

  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> file_;
  const Log* log_ = nullptr;
  Clock clock_;
  std::optional<double> dirtySince_;
};

}  // namespace wp
