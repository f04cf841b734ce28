/*
 * Reads a recorded trace into memory and answers questions about it by time. Load checks every
 * line and throws a TraceError at the first fault, so what it returns is non-empty and ordered by
 * time. ReadingAt and AddReadings rely on that order for their binary searches, and readings given
 * straight to the constructor must keep it too.
 */
#include "engine/platform/headless/TraceAccelerometer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/core/FileBytes.h"
#include "engine/core/Quoted.h"

namespace wp {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return is dropped so that files with Windows line ends parse as well.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view s, double& out) {
  s = Trim(s);
  // std::from_chars takes neither a leading plus sign nor leading blanks, so both are removed
  // first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole field must be used up, so "1.5g" is refused; isfinite turns away "inf" and "nan",
  // which from_chars accepts.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

/// A line "t,x,y,z": exactly four comma-separated numbers.
bool ParseLine(std::string_view text, std::array<double, 4>& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t comma = text.find(',');
    const bool last = comma == std::string_view::npos;
    // The comma must be missing at the fourth field and only there: "1,2,3" fails at the third
    // field, "1,2,3,4,5" at the fourth.
    if (last != (i == out.size() - 1) || !ParseNumber(text.substr(0, comma), out[i])) return false;
    text.remove_prefix(last ? text.size() : comma + 1);
  }
  return true;
}

}  // namespace

TraceAccelerometer TraceAccelerometer::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  const FileBytes read = FileBytes::Read(file);
  if (read.status != FileBytes::Status::kRead) throw TraceError(name + ": " + read.failure);
  std::istringstream in(read.bytes);
  std::string line;
  if (!std::getline(in, line) || Trim(line) != "t,x,y,z") {
    throw TraceError(name + ":1: the first line must be the header t,x,y,z");
  }
  std::vector<Reading> readings;
  for (int number = 2; std::getline(in, line); ++number) {
    const std::string_view text = Trim(line);
    if (text.empty()) continue;
    std::array<double, 4> v{};
    if (!ParseLine(text, v)) {
      throw TraceError(name + ":" + std::to_string(number) +
                       ": expected four numbers t,x,y,z, got " + Quoted(text));
    }
    // Equal times pass; only a step back would break the order the searches need.
    if (!readings.empty() && v[0] < readings.back().t) {
      throw TraceError(name + ":" + std::to_string(number) + ": time goes backwards");
    }
    readings.push_back(Reading{
        v[0], Vec3(static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3]))});
  }
  if (readings.empty()) throw TraceError(name + ": no readings after the header");
  return TraceAccelerometer(std::move(readings));
}

Vec3 TraceAccelerometer::ReadingAt(double time) const {
  const auto after = std::upper_bound(readings_.begin(), readings_.end(), time,
                                      [](double t, const Reading& r) { return t < r.t; });
  // The element before the first later one is the last at or before `time`. With readings at 0,
  // 0.5 and 1, time 0.5 finds 1 and steps back to 0.5. An empty trace has no front to return.
  return after == readings_.begin() ? readings_.front().a : std::prev(after)->a;
}

void TraceAccelerometer::AddReadings(double after, double upTo, Input& input) const {
  // The range leaves out `after` and includes `upTo`, so calls that pass the last `upTo` as the
  // next `after` deliver no reading twice: from 0.1 to 0.2, a reading at 0.1 is left out and one
  // at 0.2 is added.
  auto it = std::upper_bound(readings_.begin(), readings_.end(), after,
                             [](double t, const Reading& r) { return t < r.t; });
  for (; it != readings_.end() && it->t <= upTo; ++it) {
    input.AddAccelerationReading(AccelReading{it->t, it->a});
  }
}

}  // namespace wp
