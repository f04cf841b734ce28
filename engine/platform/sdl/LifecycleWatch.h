#pragma once

#include <functional>

#include <SDL.h>

#include "engine/core/HostEvent.h"

namespace wp::sdl {

/// Going to the background, low memory and the end of the process, told the moment SDL hears of
/// them rather than at the next poll: the platform may stop the process right after, so the
/// game must have saved by the time the call returns. Watches while it lives.
class LifecycleWatch {
 public:
  explicit LifecycleWatch(std::function<void(const HostEvent&)> tell);
  LifecycleWatch(const LifecycleWatch&) = delete;
  LifecycleWatch& operator=(const LifecycleWatch&) = delete;
  ~LifecycleWatch();

 private:
  static int Watch(void* data, SDL_Event* event);

  std::function<void(const HostEvent&)> tell_;
};

}  // namespace wp::sdl
