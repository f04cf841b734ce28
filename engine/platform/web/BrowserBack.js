// The browser's Back: the page keeps a history entry of its own, so Back stays on the page and
// reaches the game as its Back key.
mergeInto(LibraryManager.library, {
  wp_back_listen: function () {
    var keep = function () {
      history.pushState({ wanderpet: true }, '');
    };
    keep();
    window.addEventListener('popstate', function () {
      keep();
      Module._wp_back_pressed();
    });
  },
});
