#pragma once

#include "engine/core/Log.h"

namespace wp {

/// The game's log in the browser's console: emscripten sends standard output to console.log and
/// standard error to console.error, a line each, so an error shows as one.
class ConsoleLog {
 public:
  static void Write(const LogEntry& entry);
};

}  // namespace wp
