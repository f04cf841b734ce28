// Module.wpStorage.state: 'waiting' (to be read), 'reading', then 'kept' (writes go to
// IndexedDB) or 'unkept' (none can: no IndexedDB, or what it holds could not be read).
// Module.wpNotice is the page's line.
mergeInto(LibraryManager.library, {
  wp_storage_open: function (name) {
    var folder = UTF8ToString(name);
    var kStore = 'FILE_DATA';
    var storage = {
      state: 'waiting',
      db: null,
      busy: false,
      again: false,
      failures: 0,
      retry: null,
      persistAsked: false,
    };
    Module.wpStorage = storage;
    var notice = function (text) {
      if (Module.wpNotice) Module.wpNotice('storage', text);
      if (text) console.log('notice: ' + text);
    };
    var reason = function (error) {
      return error && error.name ? error.name : String(error);
    };
    // One write at a time across every tab of the site, and a read only once the write before
    // it has ended: a tab that took the game while the last tab's write was in flight would read
    // what that write was replacing.
    var kSaving = 'wanderpet-saving';
    // Where the browser refuses the lock (site data blocked), no other tab can play either:
    // the work goes on alone rather than never.
    var exclusively = function (work) {
      if (!navigator.locks) return void work(function () {});
      var started = false;
      navigator.locks
        .request(kSaving, function () {
          started = true;
          return new Promise(work);
        })
        .catch(function () {
          if (!started) work(function () {});
        });
    };
    try {
      FS.mkdir(folder);
    } catch (e) { // there already
    }
    var unkept = function (text, error) {
      storage.state = 'unkept';
      console.log(
        'storage: ' + (error ? 'cannot read the saved game: ' + reason(error) : 'no IndexedDB')
      );
      notice(text);
    };
    // One connection, asked for once: those who ask meanwhile wait for it with the first.
    var waiting = null;
    var open = function (done, failed) {
      if (storage.db) return done(storage.db);
      if (waiting) return void waiting.push([done, failed]);
      waiting = [[done, failed]];
      var settle = function (error) {
        var all = waiting;
        waiting = null;
        all.forEach(function (w) {
          if (storage.db) w[0](storage.db);
          else w[1](error);
        });
      };
      // At whatever version it has: one made by a newer build opens as well, its records read
      // past where they are not ours. A database without our store gets one beside what it
      // holds, which stays as it was, as the desktop sets aside a store it cannot read.
      var connect = function (version) {
        var request;
        try {
          request = version ? indexedDB.open(folder, version) : indexedDB.open(folder);
        } catch (e) {
          return settle(e);
        }
        request.onupgradeneeded = function () {
          var db = request.result;
          if (!db.objectStoreNames.contains(kStore)) {
            db.createObjectStore(kStore).createIndex('timestamp', 'timestamp', { unique: false });
          }
        };
        request.onsuccess = function () {
          var db = request.result;
          if (!db.objectStoreNames.contains(kStore)) {
            console.log(
              'storage: the database ' + folder + ' (version ' + db.version + ') holds no "' +
                kStore + '" store: one is made beside what it holds, which is kept as it was'
            );
            var next = db.version + 1;
            db.close();
            return connect(next);
          }
          storage.db = db;
          storage.db.onclose = function () {
            storage.db = null; // the browser let it go
          };
          storage.db.onversionchange = function () {
            storage.db.close(); // another tab making our store: let it
            storage.db = null;
          };
          settle(null);
        };
        request.onerror = function (e) {
          e.preventDefault();
          settle(request.error);
        };
      };
      connect(0);
    };
    var blocked = 'The browser blocks this site\u2019s storage: your progress will not be kept.';
    // Why a record of the store cannot be one of the folder's files; none when it can.
    var unfit = function (key, value) {
      if (typeof key !== 'string' || key.indexOf(folder + '/') !== 0) return 'not in ' + folder;
      var name = key.slice(folder.length + 1);
      if (!name || name.indexOf('/') >= 0 || name === '.' || name === '..') {
        return 'not a file of ' + folder;
      }
      var contents = value !== null && typeof value === 'object' ? value.contents : undefined;
      var bytes = contents instanceof Uint8Array || contents instanceof ArrayBuffer;
      if (typeof contents !== 'string' && !bytes) return 'its contents are neither text nor bytes';
      return null;
    };
    var leftOut = function (key, why) {
      var named = JSON.stringify(String(key)).slice(0, 80);
      console.log('storage: left out the saved record ' + named + ' (' + why + ')');
    };
    var read = function (db, done) {
      var transaction;
      try {
        transaction = db.transaction(kStore, 'readonly');
      } catch (e) {
        done();
        return unkept(blocked, e);
      }
      var files = [];
      var cursor = transaction.objectStore(kStore).openCursor();
      cursor.onsuccess = function () {
        var at = cursor.result;
        if (!at) return;
        var why = unfit(at.key, at.value);
        var ours = typeof at.key === 'string' && at.key.indexOf(folder + '/') === 0;
        // What is beyond the folder is another program's: passed over without a word.
        if (!why) files.push([at.key, at.value.contents]);
        else if (ours) leftOut(at.key, why);
        at.continue();
      };
      transaction.oncomplete = function () {
        done();
        files.forEach(function (file) {
          try {
            var contents = file[1] instanceof ArrayBuffer ? new Uint8Array(file[1]) : file[1];
            FS.writeFile(file[0], contents);
          } catch (e) {
            leftOut(file[0], reason(e));
          }
        });
        storage.state = 'kept';
      };
      transaction.onabort = function () {
        done();
        unkept(blocked, transaction.error);
      };
    };
    var none = typeof indexedDB === 'undefined' || !indexedDB;
    // Opening a database takes a while, making it the first time longer: started at once, though
    // what it holds is read only when this tab may play.
    if (!none) open(function () {}, function () {});
    storage.read = function () {
      if (none) {
        return unkept('This browser keeps no saved games here: your progress will not be kept.');
      }
      exclusively(function (done) {
        open(
          function (db) {
            read(db, done);
          },
          function (error) {
            done();
            unkept(blocked, error);
          }
        );
      });
    };

    // One write of every file in the folder, in one transaction: all of it lands or none does.
    storage.write = function () {
      storage.retry = null;
      if (storage.state !== 'kept' || Module.wpPlaying === false) return;
      if (storage.busy) {
        storage.again = true;
        return;
      }
      storage.busy = true;
      storage.again = false;
      var ended = false; // a transaction that threw may abort as well: one end a try
      var release = function () {};
      var failed = function (error) {
        if (ended) return;
        ended = true;
        release();
        storage.busy = false;
        storage.failures++;
        console.log('storage: cannot write the saved game: ' + reason(error));
        notice(
          reason(error) === 'QuotaExceededError'
            ? 'Your progress is not being saved: this device\u2019s storage is full. Trying again\u2026'
            : 'Your progress is not being saved: the browser refused it. Trying again\u2026'
        );
        // Soon at first, then every ten seconds; a newer flush is folded into the next try.
        var delay = Math.min(10000, 500 * Math.pow(2, storage.failures));
        storage.retry = setTimeout(storage.write, delay);
      };
      var write = function (db) {
        var transaction;
        try {
          transaction = db.transaction(kStore, 'readwrite');
          var store = transaction.objectStore(kStore);
          FS.readdir(folder).forEach(function (name) {
            var path = folder + '/' + name;
            var stat = FS.stat(path);
            if (!FS.isFile(stat.mode) || name.indexOf('.tmp-') >= 0) return;
            store.put({ timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) }, path);
          });
        } catch (e) {
          storage.db = null; // a connection that refuses transactions is opened anew
          return failed(e);
        }
        transaction.oncomplete = function () {
          if (ended) return;
          ended = true;
          release();
          storage.busy = false;
          console.debug('storage: saved');
          // Now there is progress to lose: asked once that the browser keep it when space runs low.
          if (!storage.persistAsked && navigator.storage && navigator.storage.persist) {
            storage.persistAsked = true;
            navigator.storage.persist().then(function (kept) {
              console.log('storage: ' + (kept ? 'kept for good' : 'may be cleared when space runs low'));
            }, function () {});
          }
          if (storage.failures > 0) {
            storage.failures = 0;
            console.log('storage: saved again');
            notice('');
          }
          if (storage.again) storage.write();
        };
        transaction.onerror = function (e) {
          e.preventDefault();
        };
        transaction.onabort = function () {
          failed(transaction.error);
        };
      };
      exclusively(function (done) {
        release = done;
        open(write, failed);
      });
    };
  },

  wp_storage_read: function () {
    var storage = Module.wpStorage;
    if (storage.state !== 'waiting') return;
    storage.state = 'reading';
    storage.read();
  },

  wp_storage_loaded: function () {
    var state = Module.wpStorage.state;
    return state === 'kept' || state === 'unkept' ? 1 : 0;
  },

  wp_storage_flush: function () {
    var storage = Module.wpStorage;
    if (storage.retry) return; // the try to come writes the newest files
    storage.write();
  },

  wp_storage_idle: function () {
    var storage = Module.wpStorage;
    return !storage.busy && !storage.again && !storage.retry ? 1 : 0;
  },
});
