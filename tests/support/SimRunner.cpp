/*
 * Runs the command line in-process on string streams so that a test can inspect its output and
 * exit code, and makes fresh temporary folders and files for tests.
 */
#include "tests/support/SimRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"

namespace wp::testing {

SimResult RunWanderpet(const std::vector<std::string>& args, const std::string& input) {
  std::vector<const char*> argv{"wanderpet"};
  // Borrowed pointers: the strings in args must stay alive and unchanged until RunCommandLine
  // returns.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  SimResult result;
  result.exitCode = app::RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out, err);
  result.out = out.str();
  result.err = err.str();
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    try {
      result.lines.push_back(nlohmann::json::parse(line));
    } catch (const nlohmann::json::parse_error&) {
    }
  }
  return result;
}

std::vector<std::string> LogTexts(const nlohmann::json& line) {
  std::vector<std::string> texts;
  for (const auto& entry : line["log"]) texts.push_back(entry["text"]);
  return texts;
}

std::string MakeTempDir() {
  // mkdtemp overwrites the six X characters in place, so the template has to be a writable local
  // string rather than a literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "wanderpet-test-XXXXXX").string();
  return mkdtemp(pattern.data());
}

std::string WriteTempFile(const std::string& name, const std::string& contents) {
  const std::filesystem::path file = std::filesystem::path(MakeTempDir()) / name;
  std::ofstream(file) << contents;
  return file.string();
}

}  // namespace wp::testing
