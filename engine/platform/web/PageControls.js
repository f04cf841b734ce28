// The page's #controls box lies over the canvas (fitCanvas places both); its buttons are the
// game's controls, placed in hundredths of the game's screen (PageControls.cpp).
mergeInto(LibraryManager.library, {
  wp_controls_show: function (text) {
    var box = document.getElementById('controls');
    if (!box) return;
    var kept = {};
    Array.prototype.forEach.call(box.children, function (button) {
      kept[button.dataset.object] = button;
    });
    var wanted = UTF8ToString(text).split('\n').filter(Boolean);
    wanted.forEach(function (line, index) {
      var parts = line.split(' ');
      var object = parts[0];
      var button = kept[object];
      delete kept[object];
      if (!button) {
        button = document.createElement('button');
        button.type = 'button';
        button.dataset.object = object;
        var press = function () {
          Module._wp_controls_pressed(Number(button.dataset.index));
        };
        button.onclick = press;
        // The game's keys take no default actions on the page, a button's Enter and Space
        // among them: a focused control takes its keys before the game hears them.
        button.onkeydown = function (event) {
          if (event.key !== 'Enter' && event.key !== ' ') return;
          event.preventDefault();
          event.stopPropagation();
          if (!event.repeat) press();
        };
      }
      button.dataset.index = index;
      button.setAttribute('aria-label', parts.slice(5).join(' '));
      button.style.left = parts[1] + '%';
      button.style.top = parts[2] + '%';
      button.style.width = parts[3] + '%';
      button.style.height = parts[4] + '%';
      // In reading order, so that Tab and a screen reader go through them as the screen reads;
      // a button already in place is left there, focus and all.
      if (box.children[index] !== button) box.insertBefore(button, box.children[index] || null);
    });
    Object.keys(kept).forEach(function (object) {
      kept[object].remove();
    });
  },
});
