/*
 * Gives the runtime a deferred sound service and opens the mixer behind it at the first touch or
 * key.
 */
#include "engine/platform/web/FirstTouchSound.h"

#include <memory>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/sdl/MixerSoundService.h"

namespace wp {

void FirstTouchSound::Install(Runtime& runtime, std::filesystem::path assets) {
  auto sound = std::make_unique<DeferredSoundService>();
  // Taken before the move below empties `sound`; the runtime owns the service, so this pointer
  // must not outlive it.
  sound_ = sound.get();
  log_ = &runtime.log();
  assets_ = std::move(assets);
  runtime.SetSound(std::move(sound));
}

void FirstTouchSound::Heard(const HostEvent& event) {
  const bool played = event.kind == HostEvent::Kind::kTouch || event.kind == HostEvent::Kind::kKey;
  if (played && sound_ != nullptr && !sound_->open()) {
    sound_->Open(sdl::MixerSoundService::Open(assets_, *log_));
  }
}

}  // namespace wp
