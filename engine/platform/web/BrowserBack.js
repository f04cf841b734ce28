// The browser's Back: the page keeps a history entry of its own, so Back stays on the page and
// reaches the game as its Back key. Where the game's Back goes nowhere, the page leaves.
mergeInto(LibraryManager.library, {
  wp_back_listen: function () {
    var back = { kept: false, asked: false };
    var keep = function () {
      history.pushState({ wanderpet: true }, '');
      back.kept = true;
    };
    back.keep = keep;
    Module.wpBack = back;
    keep();
    window.addEventListener('popstate', function () {
      back.kept = false;
      back.asked = true;
      Module._wp_back_pressed();
    });
    // A page with nothing before it in the history stays where it is when it goes back: the
    // next touch or key puts the entry back, so the game's Back works again.
    var again = function () {
      if (!back.kept && !back.asked) keep();
    };
    window.addEventListener('pointerdown', again, true);
    window.addEventListener('keydown', again, true);
  },

  wp_back_done: function (wentSomewhere) {
    var back = Module.wpBack;
    if (!back || !back.asked) return; // Escape, or a Back the game pressed itself
    back.asked = false;
    if (wentSomewhere) {
      back.keep();
    } else {
      console.log('back: nothing to go back to in the game; leaving the page');
      history.back();
    }
  },
});
