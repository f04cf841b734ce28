#pragma once

namespace wp {

/// How long the page was hidden, and whether steps were coming in when it went: a phone counts
/// no steps in a hidden page, so a long hide during a walk missed them.
class HiddenPageWatch {
 public:
  /// A page hidden this long, while motion came in, may have missed a walk.
  static constexpr double kMissedWalkMs = 60000;

  /// The page goes hidden now; `counting`: motion was coming in.
  void Hidden(bool counting);
  /// The page shows again: whether it may have missed a walk meanwhile.
  [[nodiscard]] bool ShownAfterAMissedWalk() const;

 private:
  double hiddenAt_ = 0;
  bool countingWhenHidden_ = false;
};

}  // namespace wp
