// The browser's device orientation in degrees: alpha about the room's up, then beta, then
// gamma, as deviceorientation events bring it; null until one has come.
mergeInto(LibraryManager.library, {
  wp_orientation_listen: function() {
    Module.wpTurn = null;
    window.addEventListener('deviceorientation', function(e) {
      if (e.alpha === null || e.beta === null || e.gamma === null) return;
      Module.wpTurn = [e.alpha, e.beta, e.gamma];
    });
  },

  // 1 and the three angles when the browser has told them, else 0.
  wp_orientation_read: function(degrees) {
    var turn = Module.wpTurn;
    if (!turn) return 0;
    HEAPF32[degrees >> 2] = turn[0];
    HEAPF32[(degrees >> 2) + 1] = turn[1];
    HEAPF32[(degrees >> 2) + 2] = turn[2];
    return 1;
  },
});
