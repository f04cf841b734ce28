// One libFuzzer target a reader; the build names the reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/HostileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const wp::fuzz::HostileReader& reader = wp::fuzz::FindHostileReader(WANDERPET_FUZZ_READER);
  reader.read({reinterpret_cast<const char*>(data), size});
  return 0;
}
