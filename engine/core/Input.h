#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace wp {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCancelled };

/// One finger on the screen, in screen pixels with x growing to the right.
struct Touch {
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position{0, 0};
  int fingerId = 0;
};

/// What the player does this frame, as the platform delivered it before the frame step.
class Input {
 public:
  /// The accelerometer reading of this frame, in g, gravity included.
  [[nodiscard]] Vec3 acceleration() const { return acceleration_; }
  [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
  /// Touch i of the platform's list; an index outside it throws.
  [[nodiscard]] const Touch& GetTouch(int i) const;

  // Fed by the platform (or the simulator) between frames.
  void SetAcceleration(Vec3 a) { acceleration_ = a; }
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

 private:
  Vec3 acceleration_{0, 0, -1};
  std::vector<Touch> touches_;
};

/// Accelerometer readings by time, for sources that replay them (a recorded trace).
class AccelerometerSource {
 public:
  virtual ~AccelerometerSource() = default;
  /// The reading in g that stands at `time` seconds from the start.
  [[nodiscard]] virtual Vec3 ReadingAt(double time) const = 0;
};

}  // namespace wp
