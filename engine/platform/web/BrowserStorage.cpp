/*
 * Mounts a folder on IndexedDB and copies it in and out with Emscripten's asynchronous syncfs. The
 * constructor starts the read, so saved files are there only once loaded() is true, and Flush()
 * returns before its write ends. The flags sit on Module.wpStorage, one set for the page.
 */
#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <utility>

namespace {

// clang-format off
EM_JS(void, wp_storage_mount, (const char* folder), {
  var path = UTF8ToString(folder);
  Module.wpStorage = {loaded: false, busy: false, again: false};
  try {
    // Throws when the folder is already there; the mount goes ahead regardless.
    FS.mkdir(path);
  } catch (e) {
  }
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    if (error) console.log('storage: cannot read the saved game: ' + error);
    Module.wpStorage.loaded = true;
  });
});

EM_JS(int, wp_storage_loaded, (), { return Module.wpStorage && Module.wpStorage.loaded ? 1 : 0; });

EM_JS(void, wp_storage_flush, (), {
  var storage = Module.wpStorage;
  if (storage.busy) {
    // However many flushes arrive during a write, one further run covers them all.
    storage.again = true;
    return;
  }
  var run = function() {
    storage.busy = true;
    storage.again = false;
    FS.syncfs(false, function(error) {
      storage.busy = false;
      if (error) console.log('storage: cannot write the saved game: ' + error);
      if (storage.again) run();
    });
  };
  run();
});
// clang-format on

}  // namespace

namespace wp {

BrowserStorage::BrowserStorage(std::string folder) : folder_(std::move(folder)) {
  wp_storage_mount(folder_.c_str());
}

bool BrowserStorage::loaded() const {
  return wp_storage_loaded() != 0;
}

void BrowserStorage::Flush() {
  wp_storage_flush();
}

}  // namespace wp
