#pragma once

#include <cstdint>

namespace wp::testing {

/// Heap allocations made through operator new since the program started. Only the
/// allocation tests' own executable counts them: it replaces the global operator new.
[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace wp::testing
