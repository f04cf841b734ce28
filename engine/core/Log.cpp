/*
 * Sends each log line to the sinks in order and searches the lines a collector has kept.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace wp {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

void Log::Write(LogLevel level, std::string text) const {
  LogEntry entry{level, std::move(text)};
  // All sinks but the last get a copy. Writing i + 1 < size avoids size - 1, which would wrap
  // around with no sinks.
  for (std::size_t i = 0; i + 1 < sinks_.size(); ++i) sinks_[i](entry);
  if (!sinks_.empty()) sinks_.back()(std::move(entry));
}

int LogCollector::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.text == text; }));
}

bool LogCollector::Contains(std::string_view part) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

}  // namespace wp
