/*
 * Passes component events and bound operations on to the runtime's sound service. Play and Stop
 * give the service the same number, made from the component's id, so a stop reaches what this very
 * component started. The play flags decide only whether an event leads to Play; a direct call to
 * Play ignores them.
 */
#include "engine/widgets/AudioSource.h"

#include <stdexcept>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/core/SoundService.h"

namespace wp {

namespace {

/// A player's number for the sound service: its component's slot and generation.
std::uint64_t PlayerNumber(const Component& c) {
  // The index fills the upper 32 bits and the generation the lower: index 2, generation 5 gives
  // 8589934597. A later component in the same slot thus has another number. The cast comes first
  // because a 32-bit value cannot be shifted by 32.
  return (static_cast<std::uint64_t>(c.id().index) << 32U) | c.id().generation;
}

}  // namespace

const ClassInfo& AudioSource::StaticClass() {
  static const ClassInfo info = ClassBuilder<AudioSource>("AudioSource")
                                    .EngineClass()
                                    .Field("clip", &AudioSource::clip)
                                    .Field("volume", &AudioSource::volume)
                                    .Field("loop", &AudioSource::loop)
                                    .Field("playOnStart", &AudioSource::playOnStart)
                                    .Field("playOnTap", &AudioSource::playOnTap)
                                    .Operation("Play", &AudioSource::Play)
                                    .Operation("Stop", &AudioSource::Stop)
                                    .Build();
  return info;
}

void AudioSource::Start() {
  if (playOnStart) Play();
}

void AudioSource::OnEnable() {
  if (playOnStart) Play();
}

void AudioSource::OnDisable() {
  // Unconditional, so a sound begun by a tap or a binding ends here as well as one begun by
  // playOnStart.
  Stop();
}

void AudioSource::OnTap() {
  if (playOnTap) Play();
}

void AudioSource::Play() {
  // An empty clip is a scene fault, reported as any other use of an empty reference is.
  if (!clip) throw std::runtime_error("AudioSource has no clip");
  runtime().sound().Play(PlayerNumber(*this), *clip, loop ? SoundKind::kMusic : SoundKind::kEffect,
                         volume, loop);
}

void AudioSource::Stop() {
  runtime().sound().Stop(PlayerNumber(*this));
}

}  // namespace wp
