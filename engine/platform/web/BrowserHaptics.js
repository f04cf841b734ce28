mergeInto(LibraryManager.library, {
  // A short tick for a hit; for the goal, two pulses. A hidden page, or a browser without a
  // vibrator, feels nothing.
  wp_vibrate: function (goal) {
    if (typeof navigator.vibrate !== 'function' || document.visibilityState !== 'visible') return;
    navigator.vibrate(goal ? [120, 80, 200] : 30);
  },
});
