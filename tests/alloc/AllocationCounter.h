#pragma once

namespace wp::testing {

/// Counts heap allocations, C++ and SDL's alike, and the bytes they hold, between Start and Stop.
/// The allocation tests' executable replaces the global operator new with one that goes through it;
/// SDL's allocations count after CountSdl, which hands SDL counting wrappers around the C library's
/// own functions, so memory taken before is freed as before.
class AllocationCounter {
 public:
  static void CountSdl();
  static void Start();
  /// The allocations since Start.
  static long Stop();
  /// The most the heap grew above what it held at Start, in bytes, until Stop.
  static long PeakBytes();
};

}  // namespace wp::testing
