#include "engine/platform/web/ScreenWakeLock.h"

// In ScreenWakeLock.js, linked as a --js-library.
extern "C" {
void wp_wake_lock_take();
void wp_wake_lock_release();
}

namespace wp {

void ScreenWakeLock::Take() {
  wp_wake_lock_take();
}

void ScreenWakeLock::Release() {
  wp_wake_lock_release();
}

}  // namespace wp
