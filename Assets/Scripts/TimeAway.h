#pragma once

#include <cstdint>
#include <string>

namespace game {

/// What the time between two launches does to the pet: the stats drain as they would have in
/// play, but time away alone never takes one below kFloor, so a pet left alone gets hungry,
/// not ruined.
class TimeAway {
 public:
  static constexpr float kFloor = 33;
  /// A longer time away counts as this long (30 days).
  static constexpr std::int64_t kLongestSeconds = 30LL * 24 * 60 * 60;

  /// Seconds from `lastPlayed` to `now` as time away counts them: a clock that went back
  /// counts none, more than kLongestSeconds counts kLongestSeconds.
  [[nodiscard]] static std::int64_t Counted(std::int64_t lastPlayed, std::int64_t now);
  /// A stat after `seconds` away, drained by `reduceAmount` every `statReduceTime` seconds (the
  /// scene's own rate; 0 or less drains every frame, so all the way down to the floor). A stat
  /// already below the floor stays as it is.
  [[nodiscard]] static float Drained(float stat, std::int64_t seconds, float reduceAmount,
                                     float statReduceTime);
  /// The time away for a player: "45 minutes", "1 hour", "3 hours", "2 days", "more than 30
  /// days".
  [[nodiscard]] static std::string Told(std::int64_t seconds);
};

}  // namespace game
