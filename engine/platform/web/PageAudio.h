#pragma once

namespace wp {

/// The page's AudioContext, which SDL's audio keeps running (and the phone's audio hardware
/// awake) even while SDL_mixer is paused: suspended while the page is hidden.
class PageAudio {
 public:
  static void Suspend();
  static void Resume();
};

}  // namespace wp
