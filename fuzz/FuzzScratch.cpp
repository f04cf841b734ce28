/*
 * Keeps one scratch folder per process, named by its process id, and runs the command line
 * in-process on in-memory streams. WriteInput goes through FreshFolder, which empties the folder,
 * so a second call deletes the first call's file; a caller that needs two files together takes the
 * folder once and fills it itself.
 */
#include "fuzz/FuzzScratch.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"

namespace wp::fuzz {

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  ScratchFolder()
      : folder_(fs::temp_directory_path() / ("wanderpet-fuzz-" + std::to_string(getpid()))) {}
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // The error_code form does not throw on a file system error, which a destructor must not let
    // out.
    fs::remove_all(folder_, ignored);
  }

  [[nodiscard]] const fs::path& Fresh() const {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    return folder_;
  }

 private:
  fs::path folder_;
};

}  // namespace

std::filesystem::path FreshFolder() {
  static const ScratchFolder scratch;
  return scratch.Fresh();
}

std::filesystem::path WriteInput(std::string_view bytes, const std::string& name) {
  fs::path file = FreshFolder() / name;
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

int RunCommand(const std::vector<std::string>& args, const std::string& input) {
  std::vector<const char*> argv{"wanderpet"};
  // The pointers borrow from args, which outlives the call.
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = app::RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out, err);
  if (status < 0 || status > 2) std::abort();
  return status;
}

}  // namespace wp::fuzz
