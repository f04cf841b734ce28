#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ValuePath.h"
#include "engine/core/Log.h"

namespace wp {
class Runtime;
}

namespace wp::app {

/// Prints the simulator's output lines. Each line is built in one buffer kept for the whole
/// run and handed over in one write as soon as its frame has ended, since tools read the
/// output live through a pipe; a steady frame's line costs no heap allocation.
class SimPrinter {
 public:
  explicit SimPrinter(std::ostream& out);

  /// Watches `path` from now on; a bare class's instance is resolved now (throws PathError).
  void Watch(const ValuePath& path, Runtime& runtime);
  /// The line of the frame that has just ended, with the log lines written since the last.
  void Print(const Runtime& runtime, LogCollector& log);

 private:
  struct Watched {
    PathCursor cursor;
    std::string key;  ///< the PATH as a JSON string and ": ", printed once at the start
  };

  void Append(const nlohmann::json& value);
  void AppendString(const std::string& text);
  void Emit();

  std::ostream& out_;
  /// Standard output is written straight to its descriptor: one write call a line.
  int fd_ = -1;
  std::vector<Watched> watches_;
  std::string line_;
  nlohmann::detail::serializer<nlohmann::json> scalars_;
};

}  // namespace wp::app
