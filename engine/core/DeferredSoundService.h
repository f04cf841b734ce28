#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/SoundService.h"

namespace wp {

/// Sound whose device opens after the game has started: until Open, the music asked for is
/// kept (what each player wants, the latest last) and effects go unheard; Open hands over to
/// the device's service and starts the music wanted then, paused if the game is. The page
/// opens it at the player's first touch: a browser lets a page sound only from then on, and
/// opening its audio holds the page up for a while.
class DeferredSoundService final : public SoundService {
 public:
  void Open(std::unique_ptr<SoundService> sound);
  [[nodiscard]] bool open() const { return sound_ != nullptr; }

  void Play(std::uint64_t player, const AudioClip& clip, SoundKind kind, float volume,
            bool loop) override;
  void Stop(std::uint64_t player) override;
  void PauseAll() override;
  void ResumeAll() override;

 private:
  struct Music {
    std::uint64_t player = 0;
    AudioClip clip;
    float volume = 1;
    bool loop = false;
  };

  std::unique_ptr<SoundService> sound_;
  std::vector<Music> music_;
  bool paused_ = false;
};

}  // namespace wp
