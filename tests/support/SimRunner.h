#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wp::testing {

/// What one in-process run of the `wanderpet` command line printed.
struct SimResult {
  int exitCode = 0;
  std::vector<nlohmann::json> lines;  ///< standard output, one parsed JSON value a line
  std::string out;                    ///< standard output as text
  std::string err;                    ///< standard error
};

/// Runs `wanderpet ARGS...` in this process (e.g. {"sim", "--frames", "3"}), with `input` as
/// standard input. Lines of output that are not JSON are kept in `out` only.
SimResult RunWanderpet(const std::vector<std::string>& args, const std::string& input = "");

/// The texts of the log entries of one output line, in order.
std::vector<std::string> LogTexts(const nlohmann::json& line);

/// A file under a fresh temporary folder, holding `contents`; returns its path.
std::string WriteTempFile(const std::string& name, const std::string& contents);

/// A fresh empty temporary folder.
std::string MakeTempDir();

}  // namespace wp::testing
