#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/headless/TraceAccelerometer.h"
#include "tests/alloc/AllocationCounter.h"

namespace {

using wp::testing::AllocationCounter;

/// A long recorded walk holds no more memory than its file: its readings, and a piece of the
/// file at a time while it is read (a whole copy of the file, then of its text, then readings
/// grown by doubling once took four times as much).
TEST(TraceMemory, ALongTraceHoldsNoMoreThanItsFile) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "wanderpet-long-trace.csv";
  {
    // A phone's lines, as in the recorded walks: about 35 bytes a reading.
    std::ofstream out(file);
    out << "t,x,y,z\n";
    for (int i = 0; i < 300000; ++i) out << i * 0.01 << ",-0.0556641,0.379517,1.05908\n";
  }
  const auto fileBytes = static_cast<long>(std::filesystem::file_size(file));
  AllocationCounter::Start();
  {
    const wp::TraceAccelerometer trace = wp::TraceAccelerometer::Load(file);
    EXPECT_EQ(trace.size(), 300000U);
  }
  AllocationCounter::Stop();
  std::filesystem::remove(file);
  EXPECT_LE(AllocationCounter::PeakBytes(), fileBytes) << fileBytes << " bytes of file";
}

}  // namespace
