// What the game asks of the browser, linked into the browser build with --js-library
// (cmake/Web.cmake). The C++ side is src/app/BrowserStart.cpp and src/app/BrowserMusic.cpp; the
// page itself (web/) may set Module.onGameEnd(status) and Module.onStoreProblem(text).
mergeInto(LibraryManager.library, {
  // SDL 2.26 hands its audio context here to be started by the player's first gesture. A phone's
  // tap is a gesture only when it ends (touchend, pointerup), which this emscripten's own version
  // does not listen for. Hidden, the page makes no sound; shown again, it does.
  $autoResumeAudioContext: function(ctx) {
    var events = ['keydown', 'mousedown', 'pointerup', 'touchend', 'click'];
    var resume = function() {
      if (ctx.state === 'running' || document.hidden) return;
      ctx.resume().then(function() {
        if (ctx.state !== 'running') return;
        events.forEach(function(e) { document.removeEventListener(e, resume, true); });
      }, function() {});
    };
    events.forEach(function(e) { document.addEventListener(e, resume, true); });
    document.addEventListener('visibilitychange', function() {
      if (document.hidden) {
        if (ctx.state === 'running') ctx.suspend();
      } else if (ctx.state === 'suspended') {
        ctx.resume().catch(function() {});
      }
    });
  },

  homestead_web_init__deps: ['$autoResumeAudioContext', '$dynCall'],
  homestead_web_init: function() {},

  homestead_page_search: function() {
    return allocateUTF8(typeof location !== 'undefined' ? location.search : '');
  },

  // 0 log, 1 warn, 2 error: the console's own levels, so the page's tests can tell them apart.
  homestead_console: function(level, text) {
    var t = UTF8ToString(text);
    if (level === 2) console.error(t); else if (level === 1) console.warn(t); else console.log(t);
  },

  // The save folder lives in IndexedDB: read back before the game starts (then _homestead_start),
  // written back after every save.
  homestead_mount_store__deps: ['$homesteadSync'],
  homestead_mount_store: function(folder) {
    var dir = UTF8ToString(folder);
    var start = function() { _homestead_start(); };
    var refused = function(why) {
      console.warn('The save cannot be kept in this browser: ' + why);
      if (typeof Module.onStoreProblem === 'function') Module.onStoreProblem(String(why));
    };
    // No IndexedDB at all (some private modes): IDBFS would abort the game, so the folder stays
    // in memory only, and the game plays without keeping anything.
    var hasIndexedDB = false;
    try { hasIndexedDB = typeof indexedDB !== 'undefined' && !!indexedDB; } catch (e) { hasIndexedDB = false; }
    if (!hasIndexedDB) {
      refused('no IndexedDB');
      start();
      return;
    }
    homesteadSync.mounted = true;
    if (FS.analyzePath(dir).exists && FS.isMountpoint(FS.lookupPath(dir).node)) {
      start();  // the page mounted and read it already
      return;
    }
    try {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      homesteadSync.mounted = false;
      refused(e);
      start();
      return;
    }
    FS.syncfs(true, function(err) {
      if (err) {
        homesteadSync.mounted = false;  // nothing to write back to either
        refused(err);
      }
      start();
    });
  },

  $homesteadSync: {mounted: false, busy: false, again: false, askedToPersist: false},
  homestead_store_written__deps: ['$homesteadSync'],
  homestead_store_written: function() {
    var s = homesteadSync;
    if (!s.mounted) return;
    if (!s.askedToPersist) {
      // Asked once there is something worth keeping: the browser may then never evict the save.
      s.askedToPersist = true;
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
    }
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    FS.syncfs(false, function done(err) {
      if (err) console.warn('The save could not be written to the browser\'s storage: ' + err);
      if (s.again) { s.again = false; FS.syncfs(false, done); return; }
      s.busy = false;
    });
  },

  // A pre-rendered tune, fetched once the first picture is up and decoded at the game's own rate;
  // its samples go to the game's mixer (_homestead_music_arrived, frames < 0: none to be had).
  homestead_fetch_music: function(index, url, sampleRate) {
    var address = UTF8ToString(url);
    var give = function(samples, frames) {
      var bytes = samples ? samples.length * 4 : 0;
      var ptr = bytes ? _malloc(bytes) : 0;
      if (ptr) HEAPF32.set(samples, ptr >> 2);
      _homestead_music_arrived(index, ptr, ptr ? frames : -1);
      if (ptr) _free(ptr);
    };
    var fail = function(why) { console.warn('No music from ' + address + ': ' + why); give(null, 0); };
    requestAnimationFrame(function() { requestAnimationFrame(function() {
      fetch(address).then(function(r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.arrayBuffer();
      }).then(function(data) {
        var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        if (!Offline) throw new Error('no Web Audio');
        return new Promise(function(ok, bad) { new Offline(2, 1, sampleRate).decodeAudioData(data, ok, bad); });
      }).then(function(buffer) {
        var n = buffer.length;
        var left = buffer.getChannelData(0);
        var right = buffer.numberOfChannels > 1 ? buffer.getChannelData(1) : left;
        var both = new Float32Array(n * 2);
        for (var i = 0; i < n; i++) { both[2 * i] = left[i]; both[2 * i + 1] = right[i]; }
        give(both, n);
      }).catch(function(e) { fail(e && e.message ? e.message : String(e)); });
    }); });
  },
});
