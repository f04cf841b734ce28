#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/HostileReaders.h"

// Inputs that fuzzing found faults with, kept under tests/data/regressions/fuzz/READER/, and the
// seeds the fuzzing starts from, all through the same readers: none may crash or throw.

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(FuzzRegression, KeptInputsAndSeedsAreReadSafely) {
  const fs::path root(WANDERPET_SOURCE_DIR);
  int inputs = 0;
  for (const wp::fuzz::HostileReader& reader : wp::fuzz::HostileReaders()) {
    for (const fs::path& folder :
         {root / "tests/data/regressions/fuzz" / reader.name, root / "fuzz/seeds" / reader.name}) {
      if (!fs::is_directory(folder)) continue;
      for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(reader.read(Contents(entry.path())));
        ++inputs;
      }
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
