#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace wp {

/// A trace file that does not fit; the text names the file, the line and the fault.
class TraceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Accelerometer readings replayed from a recorded trace: CSV with the header `t,x,y,z`
/// (seconds from the start, then g on each axis). A frame takes the last reading at or before
/// its time; before the first reading it takes the first. Each reading is delivered once, with
/// the first frame at or after its time. A reading takes 20 bytes, no more than its line in the
/// file, and a trace is read a piece at a time, so a long one never holds more than that.
class TraceAccelerometer final : public AccelerometerSource {
 public:
  struct Reading {
    double t;  ///< seconds from the start
    Vec3 a;    ///< g on each axis
  };

  /// Reads the whole file; a malformed line is refused with its line number. A reading no phone
  /// can give (IsPlausibleReading) is dropped, and DroppedNotice tells of it.
  static TraceAccelerometer Load(const std::filesystem::path& file);
  explicit TraceAccelerometer(const std::vector<Reading>& readings);

  [[nodiscard]] Vec3 ReadingAt(double time) const override;
  void AddReadings(double after, double upTo, Input& input) const override;
  /// One line naming the first reading dropped at load, and how many; none when none was.
  [[nodiscard]] std::optional<std::string> DroppedNotice() const;
  /// How many readings the trace holds.
  [[nodiscard]] std::size_t size() const { return times_.size(); }
  /// The time of the last reading: how long the trace lasts.
  [[nodiscard]] double duration() const { return times_.back(); }
  /// Every reading in order, as a copy: for the tests and benchmarks that look at a whole walk.
  [[nodiscard]] std::vector<Reading> readings() const;

 private:
  TraceAccelerometer() = default;
  /// The index of the first reading later than `time`.
  [[nodiscard]] std::size_t After(double time) const;

  // Apart rather than as Readings, which would pad each to 24 bytes.
  std::vector<double> times_;
  std::vector<Vec3> values_;
  std::size_t dropped_ = 0;
  std::string droppedFirst_;
};

}  // namespace wp
