/*
 * Thins out repeated errors on their way to a sink, keeping a time and a count for each distinct
 * error text. The count goes out with a later repeat of the same text, as no timer runs here.
 */
#include "app/RepeatedFaultFilter.h"

#include <ostream>

#include "engine/core/Runtime.h"

namespace wp::app {

namespace {

/// Frame times summed into the clock may fall a rounding error short of a whole second.
constexpr double kSecond = 1.0 - 1e-6;

}  // namespace

Log::Sink RepeatedFaultFilter::Wrap(Log::Sink downstream, std::function<double()> clock) {
  // std::function needs a copyable target; through the shared pointer, copies of the sink share
  // one set of counts.
  auto filter = std::make_shared<RepeatedFaultFilter>(std::move(downstream), std::move(clock));
  return [filter](const LogEntry& entry) { filter->Write(entry); };
}

std::function<Log::Sink(Log::Sink, const Runtime&)> RepeatedFaultFilter::ToReader(
    std::ostream& out) {
  return [&out](const Log::Sink& /*kept*/, const Runtime& runtime) {
    Log::Sink toOut = [&out](const LogEntry& entry) {
      out << LogLevelName(entry.level) << ": " << entry.text << '\n' << std::flush;
    };
    // The sink holds references to the stream and the runtime, so both must outlive it.
    return Wrap(std::move(toOut), [&runtime] { return runtime.time(); });
  };
}

void RepeatedFaultFilter::Write(const LogEntry& entry) {
  if (entry.level != LogLevel::kError) {
    downstream_(entry);
    return;
  }
  const double now = clock_();
  const auto [it, first] = seen_.try_emplace(entry.text, Seen{now, 0});
  if (first) {
    downstream_(entry);
    return;
  }
  Seen& seen = it->second;
  ++seen.more;
  // A fault at 0 s and then 60 times a second passes at once; the repeat at 1 s makes the count 60
  // and goes out as "(60 more times)".
  if (now - seen.since < kSecond) return;
  downstream_(
      LogEntry{entry.level, entry.text + " (" + std::to_string(seen.more) + " more times)"});
  seen = Seen{now, 0};
}

}  // namespace wp::app
