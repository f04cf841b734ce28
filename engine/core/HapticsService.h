#pragma once

namespace wp {

/// What the player feels in the hand.
enum class Haptic {
  kHit,   ///< a tap that hit: short and light
  kGoal,  ///< the day's walk goal met: a longer pattern
};

/// Vibrates the device, where it can. Off with the sound: a game whose sound is held (in the
/// background) vibrates no more than it plays.
class HapticsService {
 public:
  virtual ~HapticsService() = default;
  virtual void Play(Haptic haptic) = 0;
};

/// Nothing to feel: headless runs, tests, and a device with nothing to vibrate.
class SilentHaptics final : public HapticsService {
 public:
  void Play(Haptic /*haptic*/) override {}
};

}  // namespace wp
