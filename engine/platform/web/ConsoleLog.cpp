/*
 * Writes a log entry as one line, errors to standard error, other levels to standard output.
 */
#include "engine/platform/web/ConsoleLog.h"

#include <iostream>

namespace wp {

void ConsoleLog::Write(const LogEntry& entry) {
  std::ostream& out = entry.level == LogLevel::kError ? std::cerr : std::cout;
  out << LogLevelName(entry.level) << ": " << entry.text << std::endl;
}

}  // namespace wp
