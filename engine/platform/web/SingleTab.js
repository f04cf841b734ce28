// Module.wpPlaying: true while this tab holds the lock, false once another has it (undefined
// while asking). The page's #elsewhere box says the game is open in another tab.
mergeInto(LibraryManager.library, {
  wp_tab_start: function () {
    var kLock = 'wanderpet-game';
    var kWaitForHandOverMs = 4000;
    var box = document.getElementById('elsewhere');
    var say = function (text) {
      if (!box) return;
      box.querySelector('p').textContent = text;
      box.hidden = !text;
    };
    var channel = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel(kLock) : null;
    if (!navigator.locks || !channel) {
      console.log('tab: this browser cannot keep the game to one tab');
      Module.wpPlaying = true;
      return;
    }
    var release = null; // lets go of the lock, once this tab holds it
    // Holds the lock until the game is handed over: the request then resolves to 'handed'.
    var hold = function () {
      Module.wpPlaying = true;
      say('');
      console.log('tab: playing here');
      return new Promise(function (done) {
        release = done;
      });
    };
    var lost = function () {
      Module.wpPlaying = false;
      release = null;
      console.log('tab: the game went to another tab');
      say('Wanderpet is now open in another tab.');
    };
    var after = function (result) {
      if (result === 'handed') lost();
    };
    // With the site's data blocked the browser refuses the lock itself (SecurityError): no tab
    // can save, so none plays elsewhere; this one plays, and the storage says it cannot keep.
    var refused = function (error) {
      if (!error || error.name !== 'SecurityError') return lost();
      console.log('tab: the browser blocks this site\u2019s data; playing without saving');
      Module.wpPlaying = true;
      say('');
    };
    // sessionStorage throws when the site's data is blocked: then there is nothing to remember.
    var remember = function (key, value) {
      try {
        if (value === null) sessionStorage.removeItem(key);
        else sessionStorage.setItem(key, value);
      } catch (e) {
        // not kept: the next load asks again
      }
    };
    var remembered = function (key) {
      try {
        return sessionStorage.getItem(key);
      } catch (e) {
        return null;
      }
    };
    channel.onmessage = function (message) {
      if (message.data !== 'take' || !release) return;
      console.log('tab: handing the game to another tab');
      Module._wp_tab_hand_over();
      var wait = function () {
        if (!release) return;
        if (!Module._wp_tab_idle()) return void setTimeout(wait, 50);
        release('handed');
      };
      wait();
    };
    var playHere = function () {
      say('');
      console.log('tab: asking the other tab to hand over');
      channel.postMessage('take');
      var granted = false;
      // A tab frozen in the background never answers; it saved when it was hidden.
      var timer = setTimeout(function () {
        granted = true;
        console.log('tab: the other tab does not answer; taking the game');
        navigator.locks.request(kLock, { steal: true }, hold).then(after, refused);
      }, kWaitForHandOverMs);
      navigator.locks
        .request(kLock, function () {
          if (granted) return 'stolen before';
          granted = true;
          clearTimeout(timer);
          return hold();
        })
        .then(after, refused);
    };
    if (box) {
      box.querySelector('button').onclick = function () {
        // A tab that has played holds an old game in memory: it starts anew, from the saved game.
        if (Module.wpPlaying === false) {
          remember('wpPlayHere', '1');
          location.reload();
        } else {
          playHere();
        }
      };
    }
    navigator.locks
      .request(kLock, { ifAvailable: true }, function (lock) {
        if (lock) return hold();
        if (remembered('wpPlayHere')) {
          remember('wpPlayHere', null);
          playHere();
        } else {
          console.log('tab: the game is open in another tab');
          say('Wanderpet is open in another tab.');
        }
        return 'busy';
      })
      .then(after, refused); // a lock taken from this tab fails its request
  },

  wp_tab_playing: function () {
    return Module.wpPlaying === true ? 1 : 0;
  },
});
