#pragma once

#include <string>

namespace wp {

/// The local date as the player's device reports it.
class DateService {
 public:
  virtual ~DateService() = default;
  /// Today in the pattern "yyyyMMdd".
  [[nodiscard]] virtual std::string Today() const = 0;
  /// The hour of the day, 0 to 23; noon where only a date is known.
  [[nodiscard]] virtual int Hour() const { return 12; }
};

/// The device's local calendar date.
class LocalDateService final : public DateService {
 public:
  [[nodiscard]] std::string Today() const override;
  [[nodiscard]] int Hour() const override;
};

/// A date fixed for the whole run (`--today`, tests).
class FixedDateService final : public DateService {
 public:
  explicit FixedDateService(std::string today) : today_(std::move(today)) {}
  [[nodiscard]] std::string Today() const override { return today_; }

 private:
  std::string today_;
};

}  // namespace wp
