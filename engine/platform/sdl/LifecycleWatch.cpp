/*
 * Hooks an SDL event watch for the object's lifetime and passes pauses, low memory and quits
 * straight to the callback.
 */
#include "engine/platform/sdl/LifecycleWatch.h"

#include "engine/platform/sdl/SdlEvents.h"

namespace wp::sdl {

LifecycleWatch::LifecycleWatch(std::function<void(const HostEvent&)> tell)
    : tell_(std::move(tell)) {
  SDL_AddEventWatch(Watch, this);
}

LifecycleWatch::~LifecycleWatch() {
  SDL_DelEventWatch(Watch, this);
}

int LifecycleWatch::Watch(void* data, SDL_Event* event) {
  const std::optional<HostEvent> e = SdlEvents::Translate(*event);
  using Kind = HostEvent::Kind;
  if (e && (e->kind == Kind::kPause || e->kind == Kind::kLowMemory || e->kind == Kind::kQuit)) {
    static_cast<LifecycleWatch*>(data)->tell_(*e);
  }
  // SDL ignores what a watch returns, so the event is queued regardless.
  return 0;
}

}  // namespace wp::sdl
