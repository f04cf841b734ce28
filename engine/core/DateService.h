#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wp {

/// The local date as the player's device reports it.
class DateService {
 public:
  virtual ~DateService() = default;
  /// Today in the pattern "yyyyMMdd".
  [[nodiscard]] virtual std::string Today() const = 0;
};

/// The device's local calendar date.
class LocalDateService final : public DateService {
 public:
  [[nodiscard]] std::string Today() const override;
};

/// A date fixed for the whole run (`--today`, tests).
class FixedDateService final : public DateService {
 public:
  explicit FixedDateService(std::string today) : today_(std::move(today)) {}
  [[nodiscard]] std::string Today() const override { return today_; }

 private:
  std::string today_;
};

/// The local date of a clock's moment (`sim --now`: the day moves on with that clock).
class ClockDateService final : public DateService {
 public:
  explicit ClockDateService(std::function<std::int64_t()> now) : now_(std::move(now)) {}
  [[nodiscard]] std::string Today() const override;

 private:
  std::function<std::int64_t()> now_;
};

}  // namespace wp
