// accelerationIncludingGravity is in m/s²; a phone face up reports +9.81 on z. Every reading is
// kept with its time and the sensor's interval (ms) until the next frame takes them (the oldest
// go past the most kept).
mergeInto(LibraryManager.library, {
  wp_motion_listen: function (most) {
    Module.wpMotion = null;
    Module.wpMotions = [];
    window.addEventListener('devicemotion', function (e) {
      var a = e.accelerationIncludingGravity;
      if (!a || a.x === null || a.y === null || a.z === null) return;
      Module.wpMotion = [a.x, a.y, a.z];
      if (Module.wpMotions.length >= most) Module.wpMotions.shift();
      Module.wpMotions.push([e.timeStamp, e.interval || 0, a.x, a.y, a.z]);
    });
    var ask = function () {
      window.removeEventListener('touchend', ask);
      window.removeEventListener('click', ask);
      if (
        typeof DeviceMotionEvent !== 'undefined' &&
        typeof DeviceMotionEvent.requestPermission === 'function'
      ) {
        DeviceMotionEvent.requestPermission().then(
          function (state) {
            console.log('motion: ' + state);
          },
          function (error) {
            console.log('motion: ' + error);
          }
        );
      }
    };
    window.addEventListener('touchend', ask);
    window.addEventListener('click', ask);
  },

  wp_motion_read: function (out) {
    var m = Module.wpMotion;
    if (!m) return 0;
    HEAPF32[(out >> 2) + 0] = m[0];
    HEAPF32[(out >> 2) + 1] = m[1];
    HEAPF32[(out >> 2) + 2] = m[2];
    return 1;
  },

  // The readings since the last call, oldest first, as milliseconds ago, the interval and m/s²
  // on each axis.
  wp_motion_take: function (out) {
    var list = Module.wpMotions;
    var now = performance.now();
    for (var i = 0; i < list.length; ++i) {
      HEAPF64[(out >> 3) + 5 * i] = now - list[i][0];
      for (var k = 1; k < 5; ++k) HEAPF64[(out >> 3) + 5 * i + k] = list[i][k];
    }
    Module.wpMotions = [];
    return list.length;
  },
});
