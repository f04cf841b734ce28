#include "engine/platform/web/PageAudio.h"

// In PageAudio.js, linked as a --js-library.
extern "C" {
void wp_audio_suspend();
void wp_audio_resume();
}

namespace wp {

void PageAudio::Suspend() {
  wp_audio_suspend();
}

void PageAudio::Resume() {
  wp_audio_resume();
}

}  // namespace wp
