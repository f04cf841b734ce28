// SDL2's audio keeps its context on Module.SDL2; without a sound device there is none.
mergeInto(LibraryManager.library, {
  wp_audio_suspend: function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'running') {
      context.suspend().then(function () {
        console.log('sound: suspended');
      });
    }
  },

  wp_audio_resume: function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') {
      context.resume().then(function () {
        console.log('sound: resumed');
      });
    }
  },
});
