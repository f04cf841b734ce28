#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wp {

enum class LogLevel { kInfo, kWarning, kError };

/// "info", "warning" or "error".
[[nodiscard]] std::string_view LogLevelName(LogLevel level);

/// One written line.
struct LogEntry {
  LogLevel level = LogLevel::kInfo;
  std::string text;
};

/// The game's log: components' own messages and the faults the runtime catches.
/// Lines go to every sink in the order the sinks were added.
class Log {
 public:
  /// Takes the line by value: the last sink gets it moved, so a line costs only its text.
  using Sink = std::function<void(LogEntry)>;

  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

  void Write(LogLevel level, std::string text) const;
  void Info(std::string text) const { Write(LogLevel::kInfo, std::move(text)); }
  void Warning(std::string text) const { Write(LogLevel::kWarning, std::move(text)); }
  void Error(std::string text) const { Write(LogLevel::kError, std::move(text)); }

 private:
  std::vector<Sink> sinks_;
};

/// A sink that keeps every line, for tests and the simulator's output.
class LogCollector {
 public:
  /// Room for a busy frame's lines from the start, so that a frame pays for its texts only: a
  /// walk, once recognised, books its held-back steps with a line each in one frame.
  LogCollector() { entries_.reserve(64); }

  [[nodiscard]] Log::Sink AsSink() {
    return [this](LogEntry entry) { entries_.push_back(std::move(entry)); };
  }
  [[nodiscard]] const std::vector<LogEntry>& entries() const { return entries_; }
  /// Hands over the lines so far and starts afresh.
  std::vector<LogEntry> Take() { return std::exchange(entries_, {}); }
  /// Forgets the lines so far and keeps the room they took, for the next ones.
  void Clear() { entries_.clear(); }
  /// How many lines read exactly `text`.
  [[nodiscard]] int Count(std::string_view text) const;
  /// Whether some line contains `part`.
  [[nodiscard]] bool Contains(std::string_view part) const;

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace wp
