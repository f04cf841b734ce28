#pragma once

#include <span>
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
  /// How long the first touch has been down without straying past the slop from where it
  /// began, in seconds; 0 with no touch. Set by the finger's rules (FingerRules), so a
  /// component that wants a press and hold reads it; scripted raw touches hold nothing.
  [[nodiscard]] double holdSeconds() const { return holdSeconds_; }

  // Fed by the platform (or the simulator) between frames.
  void SetAcceleration(Vec3 a) { acceleration_ = a; }
  /// Copies into room kept from the start: a frame with a finger down allocates nothing.
  void SetTouches(std::span<const Touch> touches) {
    touches_.assign(touches.begin(), touches.end());
  }
  void SetTouch(const Touch& touch) { SetTouches({&touch, 1}); }
  void SetHoldSeconds(double seconds) { holdSeconds_ = seconds; }
  /// Keeps a reading for the next frame; the list is emptied after each frame.
  void AddAccelerationReading(AccelReading reading) { readings_.push_back(reading); }
  void ClearAccelerationReadings() { readings_.clear(); }

 private:
  Vec3 acceleration_{0, 0, -1};
  std::vector<Touch> touches_ = Reserved<Touch>(kTouchesReserved);
  double holdSeconds_ = 0;
  /// Reserved once: a frame of readings never allocates (a second of a fast sensor fits).
  std::vector<AccelReading> readings_ = Reserved<AccelReading>(kReadingsReserved);

  static constexpr std::size_t kReadingsReserved = 512;
  static constexpr std::size_t kTouchesReserved = 10;  // every finger of two hands
  template <typename T>
  static std::vector<T> Reserved(std::size_t n) {
    std::vector<T> v;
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
