#include "engine/platform/web/PageAudio.h"

#include <emscripten.h>

namespace {

// clang-format off
// SDL2's audio keeps its context on Module.SDL2; without a sound device there is none.
EM_JS(void, wp_audio_suspend, (), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'running') {
    context.suspend().then(function() { console.log('sound: suspended'); });
  }
});

EM_JS(void, wp_audio_resume, (), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') {
    context.resume().then(function() { console.log('sound: resumed'); });
  }
});
// clang-format on

}  // namespace

namespace wp {

void PageAudio::Suspend() {
  wp_audio_suspend();
}

void PageAudio::Resume() {
  wp_audio_resume();
}

}  // namespace wp
