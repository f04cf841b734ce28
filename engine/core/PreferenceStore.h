#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/StoreLock.h"

namespace wp {

class Log;

/// A store that is there but cannot be read (its permissions, a read error): the run stops,
/// since moving aside a file that may be whole would start the player over for nothing.
class PrefsReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's persistent key/value store of integers and strings, kept in one JSON file (an
/// object of key -> integer or string).
///
/// Setting a value only changes memory (it runs every frame). When values reach the disk is the
/// store's own policy: on Save(), when the store is closed (the game quits), when the app goes
/// to the background (the platform calls Save()), and from Tick() once the oldest unsaved change
/// is kAutoSaveSeconds old, so a killed game loses at most the last few seconds. A failed write
/// is reported on the log and keeps the values unsaved; Tick() tries again kAutoSaveSeconds later.
///
/// A write replaces the file atomically and durably (DurableFile), so a crash or power cut leaves
/// the old or the new file. A temporary file left by a crash is never read. A file that cannot
/// be parsed is moved aside, never written over; one value that cannot be taken is
/// dropped from memory only, the whole file copied aside first. One process owns a store file
/// at a time (StoreLock).
class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  /// Monotonic seconds; tests give their own.
  using Clock = std::function<double()>;

  static constexpr double kAutoSaveSeconds = 2.0;
  /// std::chrono::steady_clock in seconds: the clock a store runs on unless given another.
  [[nodiscard]] static double SteadySeconds();

  /// A store held in memory only, thrown away at the end; it never touches the disk.
  PreferenceStore();
  /// A store kept in `file` (created on the first write; a missing file is an empty store; its
  /// folder is made at once, for the lock). A file that was read and cannot be parsed (not
  /// JSON, not an object) is moved aside to `<file>.unreadable-YYYYMMDD-HHMMSS` (plus `-N` when
  /// that exists), a warning on `log` names both files, and the store starts empty. A JSON object
  /// with values that are neither a 32-bit integer nor a string keeps every other key: the file
  /// is copied to `<file>.original-YYYYMMDD-HHMMSS` and a warning names the keys dropped. Should
  /// the move or the copy fail, saves fail until it can be made, so the file on disk keeps what
  /// it holds. Temporary files that killed saves left beside it are removed, once this process
  /// owns the store. Throws PrefsFileError when `file` exists and is not a regular file,
  /// PrefsReadError when it is there and cannot be read, and StoreInUseError when another
  /// process owns it. A link is followed: the store is the file it names. `clock` defaults to
  /// std::chrono::steady_clock; a game gives its own clock, so that the autosave period is game
  /// time.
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

  /// Also told of every failed write, with the file and the reason (the log is told as well).
  void OnSaveFailed(std::function<void(const std::string&)> report) {
    onSaveFailed_ = std::move(report);
  }

  [[nodiscard]] const std::optional<std::filesystem::path>& file() const { return file_; }
  /// Whether some change is not on disk yet.
  [[nodiscard]] bool dirty() const { return dirtySince_.has_value(); }

 private:
  /// What must be kept of the file on disk before a save may replace it.
  enum class Aside { kNone, kMove, kCopy };

  void MarkDirty();
  void Load();
  /// Moves the unreadable file out of the way, or leaves it and blocks saving.
  void SetAside(const std::string& reason);
  /// Copies the file whose `dropped` keys were not taken, or blocks saving.
  void CopyAside(const std::vector<std::string>& dropped);
  /// Moves or copies the file to a free `aside` name; the failed call otherwise.
  [[nodiscard]] std::optional<std::string> KeepAside(Aside how, std::filesystem::path& aside) const;
  [[nodiscard]] std::string Serialize() const;

  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> file_;
  /// Held for as long as the store: the process that holds it alone saves to the file.
  std::optional<StoreLock> lock_;
  const Log* log_ = nullptr;
  Clock clock_;
  std::function<void(const std::string&)> onSaveFailed_;
  /// When the oldest unsaved change was made, or when the last failed write was tried.
  std::optional<double> dirtySince_;
  /// The file on disk could not be kept aside as it must be: writing would destroy it.
  Aside asidePending_ = Aside::kNone;
};

}  // namespace wp
