#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "engine/core/SoundService.h"

namespace wp {
class Log;
}

namespace wp::sdl {

/// Sound through SDL_mixer: music streamed, effects loaded once and mixed on free channels.
/// One music plays at a time: the latest started; when it stops, the one it replaced plays
/// again from its start (the AR theme gives way to the main theme). Clip paths are relative
/// to the assets folder.
class MixerSoundService final : public SoundService {
 public:
  /// The service on the default audio device; when there is none, a silent one and one info
  /// line on `log`, which must outlive the service.
  static std::unique_ptr<SoundService> Open(const std::filesystem::path& assets, const Log& log);

  MixerSoundService(const MixerSoundService&) = delete;
  MixerSoundService& operator=(const MixerSoundService&) = delete;
  ~MixerSoundService() override;

  void Play(std::uint64_t player, const AudioClip& clip, SoundKind kind, float volume,
            bool loop) override;
  void Stop(std::uint64_t player) override;
  void PauseAll() override;
  void ResumeAll() override;

 private:
  MixerSoundService(std::filesystem::path assets, const Log& log)
      : assets_(std::move(assets)), log_(&log) {}
  [[nodiscard]] Mix_Music* MusicOf(const AudioClip& clip);
  [[nodiscard]] Mix_Chunk* EffectOf(const AudioClip& clip);
  /// Plays the latest wanted music, or none.
  void StartMusic();

  struct WantedMusic {
    std::uint64_t player;
    Mix_Music* music;
    float volume;
    bool loop;
  };

  std::filesystem::path assets_;
  const Log* log_;
  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> effects_;
  /// Music players that have started and not stopped, the one playing last.
  std::vector<WantedMusic> musicWanted_;
  /// On which channel each player's effect plays.
  std::map<std::uint64_t, std::pair<int, Mix_Chunk*>> channels_;
};

}  // namespace wp::sdl
