#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wp {

/// The date and time of day as the player's device tells it, in seconds since 1970 (UTC): what
/// counts the time between two launches.
class WallClock {
 public:
  virtual ~WallClock() = default;
  [[nodiscard]] virtual std::int64_t Now() const = 0;

  /// "YYYY-MM-DDTHH:MM:SS" read as the local time of this device; none for any other text or
  /// a date that does not exist.
  [[nodiscard]] static std::optional<std::int64_t> ParseLocal(std::string_view text);
  /// The local calendar day of `moment`, "yyyyMMdd".
  [[nodiscard]] static std::string LocalDay(std::int64_t moment);
  /// The local hour of `moment`, 0 to 23.
  [[nodiscard]] static int LocalHour(std::int64_t moment);
};

/// The device's own clock.
class SystemWallClock final : public WallClock {
 public:
  [[nodiscard]] std::int64_t Now() const override;
};

/// A clock set to `start` that runs with the game's time (`sim --now`, tests).
class FrameWallClock final : public WallClock {
 public:
  FrameWallClock(std::int64_t start, std::function<double()> elapsed)
      : start_(start), elapsed_(std::move(elapsed)) {}
  [[nodiscard]] std::int64_t Now() const override;

 private:
  std::int64_t start_;
  std::function<double()> elapsed_;
};

}  // namespace wp
