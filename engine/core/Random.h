#pragma once

#include <cstdint>
#include <random>

namespace wp {

/// The game's random source. A seed makes a run repeatable.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  /// A uniform float from min to max, both bounds included (each can be drawn).
  [[nodiscard]] float Range(float min, float max);

  /// The number of equal steps between min and max; a draw is one of kSteps + 1 points.
  static constexpr std::uint32_t kSteps = 1U << 24U;
  /// The float for step k of kSteps between min and max: min at 0, max at kSteps exactly.
  [[nodiscard]] static float AtStep(float min, float max, std::uint32_t k);

 private:
  std::mt19937_64 engine_;
};

}  // namespace wp
