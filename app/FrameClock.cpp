/*
 * Turns clock readings into frame lengths, each measured from the last stored reading.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <chrono>

namespace wp::app {

FrameClock::FrameClock(Now now) : now_(std::move(now)) {
  if (!now_) {
    now_ = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  }
  Restart();
}

double FrameClock::Tick() {
  const double now = now_();
  const double elapsed = std::clamp(now - last_, 0.0, kMaxFrameSeconds);
  // The full reading is stored, so time cut from a long frame is dropped, not carried over.
  last_ = now;
  return elapsed;
}

}  // namespace wp::app
