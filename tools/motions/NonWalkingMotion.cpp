#include "tools/motions/NonWalkingMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>

namespace wp {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665;  // m/s² in one g
constexpr double kDegree = kPi / 180;
constexpr double kDt = 1 / NonWalkingMotion::kReadingsPerSecond;

/// Draws from the standard's Mersenne twister by our own arithmetic, since the library's
/// distributions differ between C++ libraries and the signals must not.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  double Uniform(double low, double high) {
    return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
  }
  double Gaussian() {
    const double u = 1 - Uniform(0, 1);  // in (0, 1]
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * Uniform(0, 1));
  }

 private:
  std::mt19937 engine_;
};

/// An irregular sway: sines at random frequencies across a band, with a given rms.
class Band {
 public:
  Band(Random& random, double lowHz, double highHz, double rms) {
    for (Part& p : parts_) {
      p.hz = random.Uniform(lowHz, highHz);
      p.phase = random.Uniform(0, 2 * kPi);
    }
    amplitude_ = rms * std::sqrt(2.0 / static_cast<double>(parts_.size()));
  }
  [[nodiscard]] double At(double t) const {
    double sum = 0;
    for (const Part& p : parts_) sum += std::sin(2 * kPi * p.hz * t + p.phase);
    return amplitude_ * sum;
  }

 private:
  struct Part {
    double hz = 0;
    double phase = 0;
  };
  std::array<Part, 8> parts_{};
  double amplitude_ = 0;
};

/// Roughness: white noise through a first-order low-pass, with a given rms; one value a reading.
class Rough {
 public:
  Rough(double cutoffHz, double rms)
      : blend_(1 - std::exp(-2 * kPi * cutoffHz * kDt)),
        input_(rms * std::sqrt((2 - blend_) / blend_)) {}
  double Next(Random& random) {
    value_ += (input_ * random.Gaussian() - value_) * blend_;
    return value_;
  }

 private:
  double blend_;
  double input_;
  double value_ = 0;
};

/// A vehicle's body on its springs: a damped resonance shaken by the road's random roughness,
/// which rises and dies away on its own from one bounce to the next; in g, with a given rms.
class Suspension {
 public:
  Suspension(Random& random, double seconds, double hz, double damping, double rms) {
    const double w = 2 * kPi * hz;
    double x = 0;
    double v = 0;
    const auto count = static_cast<std::size_t>(seconds / kDt) + 2;
    values_.reserve(count);
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
      v += (random.Gaussian() / std::sqrt(kDt) - 2 * damping * w * v - w * w * x) * kDt;
      x += v * kDt;
      values_.push_back(x);
      sum += x * x;
    }
    const double scale = rms / std::sqrt(sum / static_cast<double>(count));
    for (double& value : values_) value *= scale;
  }
  [[nodiscard]] double At(double t) const {
    return values_[std::min(values_.size() - 1, static_cast<std::size_t>(std::lround(t / kDt)))];
  }

 private:
  std::vector<double> values_;
};

/// 0 before, 1 after, a smooth S between over u from 0 to 1.
double Ease(double u) {
  return (1 - std::cos(kPi * std::clamp(u, 0.0, 1.0))) / 2;
}

/// A struck body ringing down: zero before the strike.
double Ring(double since, double hz, double decaySeconds) {
  return since < 0 ? 0 : std::exp(-since / decaySeconds) * std::sin(2 * kPi * hz * since);
}

/// One push: half a sine of that width, zero elsewhere.
double Pulse(double since, double width) {
  return since < 0 || since >= width ? 0 : std::sin(kPi * since / width);
}

/// The acceleration in g of a move over `distance` metres in `seconds` that starts and ends at
/// rest, as a hand moves a phone.
double Move(double since, double seconds, double distance) {
  if (since < 0 || since >= seconds) return 0;
  return distance * 2 * kPi / (seconds * seconds) * std::sin(2 * kPi * since / seconds) / kGravity;
}

/// A pothole or bump as a vehicle's body takes it: a sharp jolt, then the suspension rings.
double Bump(double since, double jolt, double suspensionHz) {
  return jolt * (Pulse(since, 0.03) + 0.5 * Ring(since, suspensionHz, 0.6));
}

/// Where the phone is at one moment: the linear acceleration of its body (world axes, z up,
/// in g) and its tilt.
struct Pose {
  Vec3 accel{0, 0, 0};
  double pitch = 0;  ///< radians about the phone's x axis; 0 is flat, screen up
  double roll = 0;   ///< radians about its y axis
};

/// The phone's reading: gravity and the body's acceleration seen along its own axes.
Vec3 ReadingOf(const Pose& p, Random& random) {
  constexpr double kNoise = 0.005;
  // What the sensor feels in the world: -1 g along z at rest, the pull of each acceleration.
  const double wx = -p.accel.x;
  const double wy = -p.accel.y;
  const double wz = -1 - p.accel.z;
  // Into the phone's axes: undo the pitch (about x), then the roll (about y).
  const double cp = std::cos(p.pitch);
  const double sp = std::sin(p.pitch);
  const double y1 = cp * wy + sp * wz;
  const double z1 = -sp * wy + cp * wz;
  const double cr = std::cos(p.roll);
  const double sr = std::sin(p.roll);
  const double x2 = cr * wx - sr * z1;
  const double z2 = sr * wx + cr * z1;
  return {static_cast<float>(x2 + kNoise * random.Gaussian()),
          static_cast<float>(y1 + kNoise * random.Gaussian()),
          static_cast<float>(z2 + kNoise * random.Gaussian())};
}

std::vector<TraceAccelerometer::Reading> Sample(double seconds, Random& random,
                                                const std::function<Pose(double)>& at) {
  std::vector<TraceAccelerometer::Reading> readings;
  const auto count = static_cast<int>(std::lround(seconds / kDt));
  readings.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const double t = i * kDt;
    readings.push_back({t, ReadingOf(at(t), random)});
  }
  return readings;
}

/// A phone in a hand: physiological tremor and a slow sway of the arm.
struct Hand {
  explicit Hand(Random& r, double swayG = 0.015)
      : tremorX(r, 8, 12, 0.008),
        tremorZ(r, 8, 12, 0.008),
        swayX(r, 0.2, 0.6, swayG),
        swayY(r, 0.2, 0.6, swayG),
        swayZ(r, 0.2, 0.6, swayG),
        tilt(r, 0.1, 0.4, 2 * kDegree) {}
  void Add(double t, double share, Pose& p) const {
    p.accel += Vec3(static_cast<float>(share * (tremorX.At(t) + swayX.At(t))),
                    static_cast<float>(share * swayY.At(t)),
                    static_cast<float>(share * (tremorZ.At(t) + swayZ.At(t))));
    p.pitch += share * tilt.At(t);
  }
  Band tremorX, tremorZ, swayX, swayY, swayZ, tilt;
};

std::vector<TraceAccelerometer::Reading> PickedUp(Random& r) {
  const Hand hand(r);
  struct Lift {
    double start, seconds, metres, tilt;
  };
  // Up, a read, down with a tap on the table; then a quicker glance.
  const std::array<Lift, 4> lifts{
      {{4, 0.8, 0.35, 50}, {13.8, 0.9, -0.35, -50}, {18, 0.6, 0.3, 65}, {21.6, 0.7, -0.3, -65}}};
  return Sample(30, r, [&](double t) {
    Pose p;
    bool held = false;
    for (std::size_t i = 0; i < lifts.size(); i += 2) {
      held = held || (t >= lifts[i].start && t < lifts[i + 1].start + lifts[i + 1].seconds);
    }
    for (const Lift& l : lifts) {
      p.accel.z += static_cast<float>(Move(t - l.start, l.seconds, l.metres));
      p.pitch += l.tilt * kDegree * Ease((t - l.start) / l.seconds);
      if (l.metres < 0) {
        p.accel.z += static_cast<float>(0.4 * Ring(t - l.start - l.seconds, 30, 0.015));
      }
    }
    hand.Add(t, held ? 1 : 0, p);
    return p;
  });
}

std::vector<TraceAccelerometer::Reading> Knocked(Random& r) {
  struct Burst {
    double start;
    int knocks;
    double spacing;
  };
  const std::array<Burst, 4> bursts{{{4, 3, 0.25}, {10, 5, 0.2}, {17, 8, 0.5}, {26, 4, 0.33}}};
  std::vector<std::pair<double, double>> knocks;  // time, strength in g
  for (const Burst& b : bursts) {
    for (int k = 0; k < b.knocks; ++k)
      knocks.emplace_back(b.start + k * b.spacing, r.Uniform(0.4, 1.5));
  }
  constexpr double kPush = 32;
  constexpr double kDrop = 36;
  const double fall = std::sqrt(2 * 0.03 / kGravity);
  return Sample(40, r, [&](double t) {
    Pose p;
    for (const auto& [at, strength] : knocks) {
      p.accel.z += static_cast<float>(strength * Ring(t - at, 30, 0.012));
      p.accel.x += static_cast<float>(0.3 * strength * Ring(t - at, 45, 0.01));
    }
    // Pushed across the table, friction stopping it.
    p.accel.x +=
        static_cast<float>(0.6 * Pulse(t - kPush, 0.06) - 0.4 * Pulse(t - kPush - 0.06, 0.09));
    // Dropped: it weighs nothing while it falls, then strikes the table.
    if (t >= kDrop && t < kDrop + fall) p.accel.z = -1;
    p.accel.z += static_cast<float>(3 * Ring(t - kDrop - fall, 40, 0.01));
    return p;
  });
}

std::vector<TraceAccelerometer::Reading> Shaken(Random& r) {
  const Hand hand(r);
  constexpr double kStart = 5;
  constexpr double kSeconds = 2;
  constexpr double kHz = 4.5;
  const double up = std::cos(35 * kDegree);
  const double along = std::sin(35 * kDegree);
  return Sample(12, r, [&](double t) {
    Pose p;
    p.pitch = 30 * kDegree;
    hand.Add(t, 1, p);
    const double since = t - kStart;
    const double envelope = Ease(since / 0.15) * Ease((kSeconds - since) / 0.15);
    const double phase = 2 * kPi * kHz * since;
    const double shake = envelope * 2.2 * (std::sin(phase) + 0.15 * std::sin(3 * phase));
    p.accel += Vec3(0, static_cast<float>(along * shake), static_cast<float>(up * shake));
    p.pitch += envelope * 10 * kDegree * std::sin(phase);
    return p;
  });
}

/// When a vehicle moves: from `start` for `seconds`, pulling away and braking at the ends.
struct Leg {
  double start, seconds;
  [[nodiscard]] double Speed(double t, double pullSeconds, double brakeSeconds) const {
    return Ease((t - start) / pullSeconds) * Ease((start + seconds - t) / brakeSeconds);
  }
  [[nodiscard]] bool Holds(double t) const { return t >= start && t < start + seconds; }
};

struct Ride {
  std::vector<Leg> legs;
  std::vector<std::pair<double, double>> bumps;  // time, jolt in g
  std::vector<std::pair<double, double>> turns;  // start, seconds
};

/// Legs of `drive` seconds between stops of `stop` seconds, bumps every `bumpEvery` seconds on
/// the move, a speed bump (both axles, `axles` seconds apart) every `speedBumpEvery` seconds,
/// a turn every `turnEvery`.
Ride PlanRide(Random& r, double seconds, std::pair<double, double> drive,
              std::pair<double, double> stop, std::pair<double, double> bumpEvery,
              std::pair<double, double> jolt, std::pair<double, double> speedBumpEvery,
              double axles, std::pair<double, double> turnEvery) {
  Ride ride;
  for (double t = 2; t < seconds;) {
    const double length = r.Uniform(drive.first, drive.second);
    ride.legs.push_back({t, length});
    for (double b = t + r.Uniform(bumpEvery.first, bumpEvery.second); b < t + length;) {
      ride.bumps.emplace_back(b, r.Uniform(jolt.first, jolt.second));
      b += r.Uniform(bumpEvery.first, bumpEvery.second);
    }
    for (double b = t + r.Uniform(10, speedBumpEvery.second); b < t + length - 5;) {
      ride.bumps.emplace_back(b, 0.5);
      ride.bumps.emplace_back(b + axles, 0.4);
      b += r.Uniform(speedBumpEvery.first, speedBumpEvery.second);
    }
    for (double b = t + r.Uniform(turnEvery.first, turnEvery.second); b < t + length - 8;) {
      ride.turns.emplace_back(b, r.Uniform(3, 6));
      b += r.Uniform(turnEvery.first, turnEvery.second);
    }
    t += length + r.Uniform(stop.first, stop.second);
  }
  return ride;
}

std::vector<TraceAccelerometer::Reading> Bus(Random& r) {
  const Ride ride =
      PlanRide(r, 600, {35, 70}, {10, 25}, {3, 15}, {0.15, 0.5}, {60, 120}, 0.9, {15, 40});
  const Hand hand(r, 0.008);
  const Suspension suspension(r, 600, 1.1, 0.25, 0.035);
  Rough road(15, 0.03);
  return Sample(600, r, [&](double t) {
    Pose p;
    p.pitch = 40 * kDegree;
    hand.Add(t, 1, p);
    double speed = 0;
    for (const Leg& leg : ride.legs) {
      if (!leg.Holds(t)) continue;
      speed = leg.Speed(t, 8, 5);
      p.accel.y += static_cast<float>(0.12 * Pulse(t - leg.start, 8) -
                                      0.15 * Pulse(t - (leg.start + leg.seconds - 5), 5));
    }
    double vertical =
        speed * (suspension.At(t) + road.Next(r) + 0.008 * std::sin(2 * kPi * 25 * t));
    vertical += (1 - speed) * 0.02 * std::sin(2 * kPi * 12 * t);  // the engine idling
    for (const auto& [at, jolt] : ride.bumps) vertical += Bump(t - at, jolt, 1.3);
    for (const auto& [at, seconds] : ride.turns)
      p.accel.x += static_cast<float>(0.15 * Pulse(t - at, seconds));
    p.accel.z += static_cast<float>(vertical);
    return p;
  });
}

std::vector<TraceAccelerometer::Reading> Car(Random& r) {
  const Ride ride =
      PlanRide(r, 600, {150, 250}, {15, 25}, {4, 12}, {0.1, 0.4}, {90, 150}, 0.65, {10, 30});
  const Suspension suspension(r, 600, 1.3, 0.3, 0.05);
  const Band wheels(r, 10, 13, 0.02);
  const Band body(r, 0.1, 0.5, 0.01);
  Rough road(20, 0.025);
  constexpr double kCobbles = 300;
  return Sample(600, r, [&](double t) {
    Pose p;
    p.pitch = 80 * kDegree;  // upright in a trouser pocket, the wearer seated
    p.roll = 10 * kDegree;
    double speed = 0;
    for (const Leg& leg : ride.legs) {
      if (!leg.Holds(t)) continue;
      speed = leg.Speed(t, 6, 4);
      p.accel.y += static_cast<float>(0.2 * Pulse(t - leg.start, 6) -
                                      0.3 * Pulse(t - (leg.start + leg.seconds - 4), 4));
    }
    double vertical = speed * (suspension.At(t) + wheels.At(t) + road.Next(r)) + body.At(t);
    if (t >= kCobbles && t < kCobbles + 20) vertical += speed * 0.12 * std::sin(2 * kPi * 18 * t);
    for (const auto& [at, jolt] : ride.bumps) vertical += Bump(t - at, jolt, 1.4);
    for (const auto& [at, seconds] : ride.turns) {
      p.accel.x += static_cast<float>((at > 300 ? -0.25 : 0.25) * Pulse(t - at, seconds));
    }
    p.accel.z += static_cast<float>(vertical);
    return p;
  });
}

std::vector<TraceAccelerometer::Reading> LegJiggle(Random& r) {
  struct Bout {
    double start, seconds, hz, g;
  };
  // The slowest, the fastest and a middling rate first, then whatever the leg does.
  std::vector<Bout> bouts{{3, 30, 3.5, 0.35}, {45, 20, 6, 0.5}, {75, 40, 4.5, 0.45}};
  for (double t = 130; t < 290;) {
    const double seconds = r.Uniform(10, 40);
    bouts.push_back({t, seconds, r.Uniform(3.5, 6), r.Uniform(0.25, 0.6)});
    t += seconds + r.Uniform(5, 20);
  }
  const Band drift(r, 0.05, 0.2, 0.7);
  const Band strength(r, 0.1, 0.4, 0.15);
  const Band breath(r, 0.2, 0.3, 0.004);
  double phase = 0;
  return Sample(300, r, [&](double t) {
    Pose p;
    p.pitch = 10 * kDegree;  // flat on the thigh
    p.accel.z = static_cast<float>(breath.At(t));
    for (const Bout& b : bouts) {
      if (t < b.start || t >= b.start + b.seconds) continue;
      phase += 2 * kPi * b.hz * (1 + 0.08 * drift.At(t)) * kDt;
      const double envelope = Ease((t - b.start) / 0.5) * Ease((b.start + b.seconds - t) / 0.5);
      const double g = b.g * envelope * (1 + strength.At(t));
      p.accel.z += static_cast<float>(g * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
      p.pitch += envelope * 3 * kDegree * std::sin(phase);
    }
    return p;
  });
}

std::vector<TraceAccelerometer::Reading> Reading(Random& r) {
  const Hand hand(r);
  const Band breath(r, 0.2, 0.3, 0.01);
  std::vector<double> taps;
  for (double t = r.Uniform(1, 3); t < 600;) {
    taps.push_back(t);
    t += r.Uniform(1.5, 5);
  }
  std::vector<std::pair<double, double>> grips;  // time, change of tilt
  for (double t = r.Uniform(20, 60); t < 600;) {
    grips.emplace_back(t, r.Uniform(-25, 25) * kDegree);
    t += r.Uniform(40, 90);
  }
  constexpr double kLandscape = 300;
  return Sample(600, r, [&](double t) {
    Pose p;
    p.pitch = 35 * kDegree;
    hand.Add(t, 1, p);
    p.accel.z += static_cast<float>(breath.At(t));
    for (const double at : taps) p.accel.z -= static_cast<float>(0.12 * Pulse(t - at, 0.03));
    for (const auto& [at, tilt] : grips) {
      p.pitch += tilt * Ease((t - at) / 1.2);
      p.accel.y += static_cast<float>(0.1 * std::sin(2 * kPi * std::clamp(t - at, 0.0, 1.2) / 1.2));
    }
    p.roll = 90 * kDegree * Ease(t - kLandscape);
    return p;
  });
}

}  // namespace

std::vector<TraceAccelerometer::Reading> NonWalkingMotion::Readings(Kind kind) {
  Random random(static_cast<std::uint32_t>(kind) + 1);
  switch (kind) {
    case Kind::kPickedUp:
      return PickedUp(random);
    case Kind::kKnocked:
      return Knocked(random);
    case Kind::kShaken:
      return Shaken(random);
    case Kind::kBus:
      return Bus(random);
    case Kind::kCar:
      return Car(random);
    case Kind::kLegJiggle:
      return LegJiggle(random);
    case Kind::kReading:
      return Reading(random);
  }
  return {};
}

}  // namespace wp
