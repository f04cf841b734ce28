#include "engine/platform/web/PageLifecycle.h"

#include <emscripten.h>

#include <utility>

namespace {

struct Callbacks {
  std::function<void()> hidden;
  std::function<void()> visible;
};

Callbacks& Current() {
  static Callbacks callbacks;
  return callbacks;
}

// clang-format off
// pagehide covers a page unloaded while visible (a reload, a link followed).
EM_JS(void, wp_lifecycle_listen, (), {
  var report = function() {
    if (document.visibilityState === 'hidden') Module._wp_lifecycle_hidden();
    else Module._wp_lifecycle_visible();
  };
  document.addEventListener('visibilitychange', report);
  window.addEventListener('pagehide', function() { Module._wp_lifecycle_hidden(); });
});

EM_JS(void, wp_lifecycle_announce_shown, (), {
  window.dispatchEvent(new Event('wanderpet:shown'));
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wp_lifecycle_hidden() {
  if (Current().hidden) Current().hidden();
}

extern "C" EMSCRIPTEN_KEEPALIVE void wp_lifecycle_visible() {
  if (Current().visible) Current().visible();
}

namespace wp {

PageLifecycle::PageLifecycle(std::function<void()> hidden, std::function<void()> visible) {
  Current() = {std::move(hidden), std::move(visible)};
  wp_lifecycle_listen();
}

PageLifecycle::~PageLifecycle() {
  Current() = {};
}

void PageLifecycle::AnnounceShown() {
  wp_lifecycle_announce_shown();
}

}  // namespace wp
