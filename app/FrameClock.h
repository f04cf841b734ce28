#pragma once

#include <functional>

namespace wp::app {

/// Real frame times for the window's loop. A frame after a pause or a stall counts at most
/// kMaxFrameSeconds, so a glide or a fade never jumps past a screen of time.
class FrameClock {
 public:
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;
  /// Monotonic seconds; tests give their own.
  using Now = std::function<double()>;

  explicit FrameClock(Now now = {});
  /// The seconds since the previous Tick (or Restart), capped.
  double Tick();
  /// Starts timing afresh, as after a pause.
  void Restart() { last_ = now_(); }
  /// The seconds since the previous Tick, uncapped, without ending the frame.
  [[nodiscard]] double Elapsed() const { return now_() - last_; }

 private:
  Now now_;
  double last_ = 0;
};

}  // namespace wp::app
