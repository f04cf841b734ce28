#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace wp {
class Runtime;
}

namespace wp::app {

/// A log sink for a person reading along: a fault line that comes again and again (an empty
/// reference used every frame) is passed on the first time, then at most once a second of
/// game time as "LINE (N more times)". Other lines pass unchanged. The simulator keeps every
/// line and does not use it.
class RepeatedFaultFilter {
 public:
  /// `clock` gives the game time in seconds.
  RepeatedFaultFilter(Log::Sink downstream, std::function<double()> clock)
      : downstream_(std::move(downstream)), clock_(std::move(clock)) {}

  /// A sink that feeds a new filter in front of `downstream`.
  [[nodiscard]] static Log::Sink Wrap(Log::Sink downstream, std::function<double()> clock);
  /// A session's log filter (SessionOptions::logFilter) for a person reading `out`: one line a
  /// message, repeated faults filtered, nothing kept for later.
  [[nodiscard]] static std::function<Log::Sink(Log::Sink, const Runtime&)> ToReader(
      std::ostream& out);

  void Write(const LogEntry& entry);

 private:
  struct Seen {
    double since = 0;  ///< when the line or its count was last passed on
    int more = 0;      ///< repeats held back since then
  };

  Log::Sink downstream_;
  std::function<double()> clock_;
  std::map<std::string, Seen> seen_;
};

}  // namespace wp::app
