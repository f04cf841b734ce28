mergeInto(LibraryManager.library, {
  // Each text a paragraph of its own; the region emptied first, so that a text said again is
  // heard again.
  wp_live_region_say: function (text) {
    var region = document.getElementById('said');
    if (!region) return;
    region.textContent = '';
    UTF8ToString(text)
      .split('\n')
      .forEach(function (line) {
        var paragraph = document.createElement('p');
        paragraph.textContent = line;
        region.appendChild(paragraph);
      });
  },
});
