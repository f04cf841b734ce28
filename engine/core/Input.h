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

/// One accelerometer reading as the sensor delivered it.
struct AccelReading {
  double time = 0;   ///< seconds on the frame clock
  Vec3 a{0, 0, -1};  ///< g on each axis, gravity included
};

/// What the player does this frame, as the platform delivered it before the frame step.
class Input {
 public:
  /// The accelerometer reading of this frame, in g, gravity included.
  [[nodiscard]] Vec3 acceleration() const { return acceleration_; }
  /// Every reading the sensor delivered since the previous frame, oldest first. A sensor
  /// delivers at its own rate, so a frame may carry several readings or none.
  [[nodiscard]] const std::vector<AccelReading>& accelerationReadings() const { return readings_; }
  [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
  /// Touch i of the platform's list; an index outside it throws.
  [[nodiscard]] const Touch& GetTouch(int i) const;

  // Fed by the platform (or the simulator) between frames.
  void SetAcceleration(Vec3 a) { acceleration_ = a; }
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  /// Keeps a reading for the next frame; the list is emptied after each frame.
  void AddAccelerationReading(AccelReading reading) { readings_.push_back(reading); }
  void ClearAccelerationReadings() { readings_.clear(); }

 private:
  Vec3 acceleration_{0, 0, -1};
  std::vector<Touch> touches_;
  /// Reserved once: a frame of readings never allocates (a second of a fast sensor fits).
  std::vector<AccelReading> readings_ = Reserved(kReadingsReserved);

  static constexpr std::size_t kReadingsReserved = 512;
  static std::vector<AccelReading> Reserved(std::size_t n) {
    std::vector<AccelReading> v;
    v.reserve(n);
    return v;
  }
};

/// Accelerometer readings by time, for sources that replay them (a recorded trace).
class AccelerometerSource {
 public:
  virtual ~AccelerometerSource() = default;
  /// The reading in g that stands at `time` seconds from the start.
  [[nodiscard]] virtual Vec3 ReadingAt(double time) const = 0;
  /// Adds to `input` the readings taken after `after` and up to `upTo`, oldest first. A source
  /// that knows no reading times gives the one that stands at `upTo`.
  virtual void AddReadings(double after, double upTo, Input& input) const {
    (void)after;
    input.AddAccelerationReading(AccelReading{upTo, ReadingAt(upTo)});
  }
};

}  // namespace wp
