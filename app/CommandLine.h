#pragma once

#include <iosfwd>

namespace wp::app {

/// The `wanderpet` command line: `play` (the default), `sim` and `check-scene`.
/// Returns the process's exit status.
int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace wp::app
