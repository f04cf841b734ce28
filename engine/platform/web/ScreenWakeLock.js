mergeInto(LibraryManager.library, {
  wp_wake_lock_take: function () {
    var wake =
      Module.wpWakeLock || (Module.wpWakeLock = { sentinel: null, asking: false, told: false });
    if (wake.sentinel || wake.asking || document.visibilityState !== 'visible') return;
    if (!navigator.wakeLock) {
      if (!wake.told) console.log('wake lock: none in this browser');
      wake.told = true;
      return;
    }
    wake.asking = true;
    navigator.wakeLock.request('screen').then(
      function (sentinel) {
        wake.asking = false;
        wake.sentinel = sentinel;
        console.log('wake lock: taken');
        sentinel.addEventListener('release', function () {
          if (wake.sentinel === sentinel) wake.sentinel = null;
          console.log('wake lock: released');
        });
      },
      function (error) {
        wake.asking = false;
        if (!wake.told) {
          console.log('wake lock: refused: ' + (error && error.name ? error.name : error));
        }
        wake.told = true;
      }
    );
  },

  wp_wake_lock_release: function () {
    var wake = Module.wpWakeLock;
    if (wake && wake.sentinel) wake.sentinel.release();
  },
});
