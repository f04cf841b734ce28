/*
 * Passes the script's hidden and visible calls to one static pair of callbacks, since those C
 * entry points carry no object.
 */
#include "engine/platform/web/PageLifecycle.h"

#include <emscripten.h>

#include <utility>

// In PageLifecycle.js, linked as a --js-library.
extern "C" {
void wp_lifecycle_listen();
void wp_lifecycle_announce_shown();
}

namespace {

struct Callbacks {
  std::function<void()> hidden;
  std::function<void()> visible;
};

Callbacks& Current() {
  static Callbacks callbacks;
  return callbacks;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wp_lifecycle_hidden() {
  if (Current().hidden) Current().hidden();
}

extern "C" EMSCRIPTEN_KEEPALIVE void wp_lifecycle_visible() {
  if (Current().visible) Current().visible();
}

namespace wp {

PageLifecycle::PageLifecycle(std::function<void()> hidden, std::function<void()> visible) {
  // Set before listening starts, so that even an immediate call finds them.
  Current() = {std::move(hidden), std::move(visible)};
  wp_lifecycle_listen();
}

PageLifecycle::~PageLifecycle() {
  // Empties both callbacks, so a later call from the page does nothing instead of reaching what
  // they captured.
  Current() = {};
}

void PageLifecycle::AnnounceShown() {
  wp_lifecycle_announce_shown();
}

}  // namespace wp
