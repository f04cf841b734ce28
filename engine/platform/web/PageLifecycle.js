mergeInto(LibraryManager.library, {
  // pagehide covers a page unloaded while visible (a reload, a link followed).
  wp_lifecycle_listen: function () {
    var report = function () {
      if (document.visibilityState === 'hidden') Module._wp_lifecycle_hidden();
      else Module._wp_lifecycle_visible();
    };
    document.addEventListener('visibilitychange', report);
    window.addEventListener('pagehide', function () {
      Module._wp_lifecycle_hidden();
    });
  },

  wp_lifecycle_announce_shown: function () {
    window.dispatchEvent(new Event('wanderpet:shown'));
  },
});
