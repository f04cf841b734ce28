#pragma once

#include <cstdint>

#include "engine/core/Assets.h"

namespace wp {

/// Music streams one clip at a time and replaces whatever music played; effects mix freely.
enum class SoundKind { kMusic, kEffect };

/// Plays the scene's clips. A player is a number the caller owns (a sound player component's);
/// each player plays at most one clip at a time.
class SoundService {
 public:
  virtual ~SoundService() = default;
  /// Starts `clip` on `player`, replacing what that player was playing.
  virtual void Play(std::uint64_t player, const AudioClip& clip, SoundKind kind, float volume,
                    bool loop) = 0;
  /// Stops what `player` plays; a silent player is left alone.
  virtual void Stop(std::uint64_t player) = 0;
  /// Holds every sound while the game is in the background, and lets it go on after.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
};

/// No sound at all: headless runs, tests, and a machine without an audio device.
class SilentSoundService final : public SoundService {
 public:
  void Play(std::uint64_t /*player*/, const AudioClip& /*clip*/, SoundKind /*kind*/,
            float /*volume*/, bool /*loop*/) override {}
  void Stop(std::uint64_t /*player*/) override {}
  void PauseAll() override {}
  void ResumeAll() override {}
};

}  // namespace wp
