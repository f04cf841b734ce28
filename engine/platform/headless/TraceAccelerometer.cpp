/*
 * Loads a recorded trace into two parallel arrays, times and values, and answers queries by binary
 * search over the times. Load reads the file twice, to count lines and then to parse them;
 * malformed text throws, while an implausible reading is dropped and counted for DroppedNotice.
 * ReadingAt and AddReadings both find their place with After, which needs times that never
 * decrease.
 */
#include "engine/platform/headless/TraceAccelerometer.h"

#include <fast_float/fast_float.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/core/FileLines.h"
#include "engine/core/PlausibleReading.h"
#include "engine/core/Quoted.h"

namespace wp {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return goes too, so that files with Windows line ends parse.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The whole field must be a number: "1.5g" fails because parsing stops before its end, an empty
// field fails, and so do "inf" and "nan", which from_chars itself accepts.
bool ParseNumber(std::string_view s, double& out) {
  s = Trim(s);
  // from_chars takes no leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  // fast_float reads as std::from_chars does, on C++ libraries that lack it for floats.
  const auto [end, ec] = fast_float::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

/// A line "t,x,y,z": exactly four comma-separated numbers.
bool ParseLine(std::string_view text, std::array<double, 4>& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t comma = text.find(',');
    const bool last = comma == std::string_view::npos;
    // The comma must be missing at the fourth field and nowhere else: "1,2,3" fails at index 2,
    // "1,2,3,4,5" at index 3.
    if (last != (i == out.size() - 1) || !ParseNumber(text.substr(0, comma), out[i])) return false;
    text.remove_prefix(last ? text.size() : comma + 1);
  }
  return true;
}

}  // namespace

// Takes the readings unchecked: they must be in time order, and ReadingAt and duration need at
// least one.
TraceAccelerometer::TraceAccelerometer(const std::vector<Reading>& readings) {
  times_.reserve(readings.size());
  values_.reserve(readings.size());
  for (const Reading& r : readings) {
    times_.push_back(r.t);
    values_.push_back(r.a);
  }
}

TraceAccelerometer TraceAccelerometer::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  // Counted first, so that the readings take exactly their room: a vector grown as it goes
  // would hold up to twice as much, and copy it.
  std::size_t lines = 0;
  if (const auto failure = FileLines::ForEach(file, [&lines](std::string_view) { ++lines; })) {
    throw TraceError(name + ": " + *failure);
  }
  TraceAccelerometer trace;
  // The count includes the header and blank lines, so it is slightly more than needed.
  trace.times_.reserve(lines);
  trace.values_.reserve(lines);
  int number = 0;
  const auto failure = FileLines::ForEach(file, [&](std::string_view line) {
    // Blank lines count as well, so that an error names the line an editor shows.
    ++number;
    const std::string_view text = Trim(line);
    if (number == 1) {
      if (text != "t,x,y,z") {
        throw TraceError(name + ":1: the first line must be the header t,x,y,z");
      }
      return;
    }
    if (text.empty()) return;
    std::array<double, 4> v{};
    if (!ParseLine(text, v)) {
      throw TraceError(name + ":" + std::to_string(number) +
                       ": expected four numbers t,x,y,z, got " + Quoted(text));
    }
    // Equal times pass. The comparison is with the last reading kept, so after 1 and a dropped 5,
    // a 3 is accepted.
    if (!trace.times_.empty() && v[0] < trace.times_.back()) {
      throw TraceError(name + ":" + std::to_string(number) + ": time goes backwards");
    }
    const Vec3 a(static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]));
    if (!IsPlausibleReading(a)) {
      // Only the first dropped line is kept as text; later ones just raise the count.
      if (trace.dropped_ == 0) {
        trace.droppedFirst_ = name + ":" + std::to_string(number) + ": " + Quoted(text);
      }
      ++trace.dropped_;
      return;
    }
    trace.times_.push_back(v[0]);
    trace.values_.push_back(a);
  });
  if (failure) throw TraceError(name + ": " + *failure);
  // An empty file never reaches the header check inside the callback.
  if (number == 0) throw TraceError(name + ":1: the first line must be the header t,x,y,z");
  // Guarantees a loaded trace has a first and a last reading, which ReadingAt and duration rely
  // on.
  if (trace.times_.empty()) throw TraceError(name + ": no readings after the header");
  return trace;
}

std::optional<std::string> TraceAccelerometer::DroppedNotice() const {
  if (dropped_ == 0) return std::nullopt;
  // With three dropped, the line ends in "dropped it and 2 more like it".
  return droppedFirst_ + ": a reading beyond " + std::to_string(static_cast<int>(kMaxReadingG)) +
         " g or not a number is no reading; dropped it" +
         (dropped_ > 1 ? " and " + std::to_string(dropped_ - 1) + " more like it" : std::string());
}

// A reading exactly at `time` counts as already reached: for times 0, 0.5 and 1, After(0.5) is 2,
// and ReadingAt(0.5) takes index 1.
std::size_t TraceAccelerometer::After(double time) const {
  return static_cast<std::size_t>(std::upper_bound(times_.begin(), times_.end(), time) -
                                  times_.begin());
}

Vec3 TraceAccelerometer::ReadingAt(double time) const {
  const std::size_t after = After(time);
  return after == 0 ? values_.front() : values_[after - 1];
}

void TraceAccelerometer::AddReadings(double after, double upTo, Input& input) const {
  // Covers times later than `after` up to and including `upTo`, so passing one frame's `upTo` as
  // the next frame's `after` delivers each reading once.
  for (std::size_t i = After(after); i < times_.size() && times_[i] <= upTo; ++i) {
    input.AddAccelerationReading(AccelReading{times_[i], values_[i]});
  }
}

std::vector<TraceAccelerometer::Reading> TraceAccelerometer::readings() const {
  std::vector<Reading> all;
  all.reserve(times_.size());
  for (std::size_t i = 0; i < times_.size(); ++i) all.push_back({times_[i], values_[i]});
  return all;
}

}  // namespace wp
