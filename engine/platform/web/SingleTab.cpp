/*
 * Answers the script's hand-over and idle calls through one static pair of callbacks, and asks the
 * script whether this tab may play.
 */
#include "engine/platform/web/SingleTab.h"

#include <emscripten.h>

#include <utility>

// In SingleTab.js, linked as a --js-library.
extern "C" {
void wp_tab_start();
int wp_tab_playing();
}

namespace {

struct Callbacks {
  std::function<void()> handOver;
  std::function<bool()> idle;
};

Callbacks& Current() {
  static Callbacks callbacks;
  return callbacks;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wp_tab_hand_over() {
  if (Current().handOver) Current().handOver();
}

extern "C" EMSCRIPTEN_KEEPALIVE int wp_tab_idle() {
  // Without a callback there is nothing to wait for, so the answer is 1.
  return !Current().idle || Current().idle() ? 1 : 0;
}

namespace wp {

SingleTab::SingleTab(std::function<void()> handOver, std::function<bool()> idle) {
  // Stored before the script starts, so its first call already finds them.
  Current() = {std::move(handOver), std::move(idle)};
  wp_tab_start();
}

SingleTab::~SingleTab() {
  Current() = {};
}

bool SingleTab::playing() const {
  return wp_tab_playing() != 0;
}

}  // namespace wp
