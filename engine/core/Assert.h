#pragma once

/// WP_ASSERT(condition, "what holds"): an invariant of the engine's own bookkeeping (handles,
/// pools, the scene's lists) that no caller may break, checked in Debug builds only (the
/// sanitizer build is one). It is no error handling: an empty or dead handle still throws and
/// the frame loop logs it; a broken invariant stops the program where it broke, before the
/// scene is quietly corrupted. In other builds the condition is compiled but never evaluated.
#ifdef NDEBUG
#define WP_ASSERT(condition, what) static_cast<void>(sizeof(!(condition)))
#else
#define WP_ASSERT(condition, what) \
  ((condition) ? static_cast<void>(0) : ::wp::AssertFailed(#condition, what, __FILE__, __LINE__))
#endif

namespace wp {

/// Names the broken invariant and where on standard error, then aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* what, const char* file, int line);

}  // namespace wp
