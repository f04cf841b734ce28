/*
 * Works out, from plain numbers and with no state of its own, how long the player was away, what
 * that costs a stat and how to word it.
 */
#include "Assets/Scripts/TimeAway.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"

namespace game {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

std::string Count(std::int64_t count, const std::string& unit) {
  return wp::FormatInt(count) + " " + unit + (count == 1 ? "" : "s");
}

}  // namespace

std::int64_t TimeAway::Counted(std::int64_t lastPlayed, std::int64_t now) {
  return std::clamp<std::int64_t>(now - lastPlayed, 0, kLongestSeconds);
}

float TimeAway::Drained(float stat, std::int64_t seconds, float reduceAmount,
                        float statReduceTime) {
  if (stat <= kFloor || seconds <= 0) return stat;
  // Only whole periods drain: 100 seconds at one per 30 gives 3 drains, so an amount of 2 takes a
  // stat from 80 to 74. Without a period, 60 drains a second are assumed.
  const double drains = statReduceTime > 0
                            ? std::floor(static_cast<double>(seconds) / statReduceTime)
                            : static_cast<double>(seconds) * 60;
  const double drained = static_cast<double>(stat) - drains * std::max(0.0F, reduceAmount);
  return static_cast<float>(std::max<double>(kFloor, drained));
}

std::string TimeAway::Told(std::int64_t seconds) {
  if (seconds >= kLongestSeconds) return "more than 30 days";
  // Days start at two, so 47 hours still reads "47 hours"; under a minute reads "1 minute".
  if (seconds >= 2 * kDay) return Count(seconds / kDay, "day");
  if (seconds >= kHour) return Count(seconds / kHour, "hour");
  return Count(std::max<std::int64_t>(1, seconds / kMinute), "minute");
}

}  // namespace game
