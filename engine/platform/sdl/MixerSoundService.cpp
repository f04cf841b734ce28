/*
 * Turns play and stop requests, keyed by player number, into SDL_mixer calls. Play first stops
 * what the player had, then either puts music on top of the wanted list, whose last entry is the
 * one heard, or starts an effect on a free channel and remembers which. Loaded clips stay in two
 * maps by path until the destructor, so later plays of a path reuse them.
 */
#include "engine/platform/sdl/MixerSoundService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iterator>

#include <SDL.h>

#include "engine/core/Log.h"

namespace wp::sdl {

namespace {

// Clamps to 0..1 before scaling to SDL_mixer's 0..128, so 0.5 gives 64 and 1.7 gives 128.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::fmin(std::fmax(volume, 0.0F), 1.0F) * MIX_MAX_VOLUME));
}

/// Opens the default audio device. ALSA writes a page of its own complaints to standard error
/// when there is no sound card; the game says it in one line instead, so they go to /dev/null
/// for the while.
bool OpenDevice() {
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Redirects only when both descriptors exist; without the saved one, standard error could not be
  // restored.
  if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
  std::fflush(stderr);
  if (saved >= 0 && sink >= 0) dup2(saved, STDERR_FILENO);
  if (sink >= 0) close(sink);
  if (saved >= 0) close(saved);
  return opened;
}

}  // namespace

std::unique_ptr<SoundService> MixerSoundService::Open(const std::filesystem::path& assets,
                                                      const Log& log) {
  if (!OpenDevice()) {
    log.Info(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    // Also needed when the subsystem started but the mixer did not open; the error text is read
    // before this call.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentSoundService>();
  }
  return std::unique_ptr<SoundService>(new MixerSoundService(assets, log));
}

MixerSoundService::~MixerSoundService() {
  // Playback stops before the clips are freed, and they are freed before the mixer closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, music] : music_) Mix_FreeMusic(music);
  for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* MixerSoundService::MusicOf(const AudioClip& clip) {
  // A failed load stays in the map as null, so the file is not tried again, though each later
  // request still warns.
  auto [it, added] = music_.try_emplace(clip.path, nullptr);
  if (added) it->second = Mix_LoadMUS((assets_ / clip.path).string().c_str());
  if (it->second == nullptr) log_->Warning("Cannot play " + clip.path + ": " + Mix_GetError());
  return it->second;
}

Mix_Chunk* MixerSoundService::EffectOf(const AudioClip& clip) {
  auto [it, added] = effects_.try_emplace(clip.path, nullptr);
  if (added) it->second = Mix_LoadWAV((assets_ / clip.path).string().c_str());
  if (it->second == nullptr) log_->Warning("Cannot play " + clip.path + ": " + Mix_GetError());
  return it->second;
}

void MixerSoundService::Play(std::uint64_t player, const AudioClip& clip, SoundKind kind,
                             float volume, bool loop) {
  Stop(player);
  if (kind == SoundKind::kMusic) {
    if (Mix_Music* music = MusicOf(clip)) {
      musicWanted_.push_back({player, music, volume, loop});
      StartMusic();
    }
    return;
  }
  if (Mix_Chunk* chunk = EffectOf(clip)) {
    // Here 0 extra loops means played once, whereas Mix_PlayMusic in StartMusic takes 1 for that.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this effect is dropped
    Mix_Volume(channel, MixerVolume(volume));
    channels_[player] = {channel, chunk};
  }
}

void MixerSoundService::StartMusic() {
  if (musicWanted_.empty()) {
    Mix_HaltMusic();
    return;
  }
  const WantedMusic& top = musicWanted_.back();
  Mix_VolumeMusic(MixerVolume(top.volume));
  if (Mix_PlayMusic(top.music, top.loop ? -1 : 1) != 0) {
    log_->Warning(std::string("Cannot play music: ") + Mix_GetError());
  }
}

void MixerSoundService::Stop(std::uint64_t player) {
  for (auto it = musicWanted_.begin(); it != musicWanted_.end(); ++it) {
    if (it->player != player) continue;
    // Read before the erase invalidates the iterator. With A then B wanted, stopping B restarts A,
    // while stopping A leaves B playing undisturbed.
    const bool playing = std::next(it) == musicWanted_.end();
    musicWanted_.erase(it);
    if (playing) StartMusic();  // the music this one replaced comes back
    break;
  }
  const auto it = channels_.find(player);
  if (it == channels_.end()) return;
  // The channel may since play another player's effect.
  const auto [channel, chunk] = it->second;
  if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
  channels_.erase(it);
}

void MixerSoundService::PauseAll() {
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void MixerSoundService::ResumeAll() {
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

}  // namespace wp::sdl
