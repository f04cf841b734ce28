/*
 * Once a device service is there, calls go straight to it; before that they only edit a list of
 * wanted music, which Open replays and empties.
 */
#include "engine/core/DeferredSoundService.h"

#include <utility>

namespace wp {

void DeferredSoundService::Open(std::unique_ptr<SoundService> sound) {
  sound_ = std::move(sound);
  for (const Music& music : music_) {
    sound_->Play(music.player, music.clip, SoundKind::kMusic, music.volume, music.loop);
  }
  music_.clear();
  // Comes after the replay, so that the music just started is paused too.
  if (paused_) sound_->PauseAll();
}

void DeferredSoundService::Play(std::uint64_t player, const AudioClip& clip, SoundKind kind,
                                float volume, bool loop) {
  if (sound_) {
    sound_->Play(player, clip, kind, volume, loop);
    return;
  }
  // Effects clear waiting music as well: an effect on player 3 drops the music kept for 3.
  Stop(player);  // a player plays one thing at a time
  if (kind == SoundKind::kMusic) music_.push_back({player, clip, volume, loop});
}

void DeferredSoundService::Stop(std::uint64_t player) {
  if (sound_) {
    sound_->Stop(player);
    return;
  }
  std::erase_if(music_, [player](const Music& music) { return music.player == player; });
}

void DeferredSoundService::PauseAll() {
  paused_ = true;
  if (sound_) sound_->PauseAll();
}

void DeferredSoundService::ResumeAll() {
  paused_ = false;
  if (sound_) sound_->ResumeAll();
}

}  // namespace wp
