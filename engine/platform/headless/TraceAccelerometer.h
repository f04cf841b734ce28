#pragma once

#include <filesystem>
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
/// the first frame at or after its time.
class TraceAccelerometer final : public AccelerometerSource {
 public:
  struct Reading {
    double t;  ///< seconds from the start
    Vec3 a;    ///< g on each axis
  };

  /// Reads the whole file; a malformed line is refused with its line number.
  static TraceAccelerometer Load(const std::filesystem::path& file);
  explicit TraceAccelerometer(std::vector<Reading> readings) : readings_(std::move(readings)) {}

  [[nodiscard]] Vec3 ReadingAt(double time) const override;
  void AddReadings(double after, double upTo, Input& input) const override;
  [[nodiscard]] const std::vector<Reading>& readings() const { return readings_; }

 private:
  std::vector<Reading> readings_;
};

}  // namespace wp
