/*
 * Ends through abort, so no destructors or exit handlers run after the message.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace wp {

void AssertFailed(const char* condition, const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken invariant: %s (%s)\n", file, line, what, condition);
  std::abort();
}

}  // namespace wp
