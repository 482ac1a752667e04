// The page around the game. Before a byte of the game is downloaded it checks what the browser
// can do, so a phone without WebGL 2 gets a sentence instead of a black canvas; while the game
// downloads it shows how far along it is; afterwards it keeps the save in IndexedDB, turns the
// phone's back gesture into the game's back action and the hidden tab into a pause.
// The game's own side of this (what it exports, what it calls) is listed in docs/WEB.md.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var loadingBar = document.getElementById('loading-bar');
  var loadingFill = document.getElementById('loading-fill');
  var loadingText = document.getElementById('loading-text');
  var root = document.documentElement;

  // What the tests (and a curious developer in the console) read about this page's life.
  var page = window.homesteadPage = {
    state: 'loading',
    firstFrameMs: null,
    storage: 'unknown',
    persisted: null,
    failure: null,
    syncs: 0
  };

  function setState(state) {
    page.state = state;
    root.dataset.state = state;
  }

  function showNotice(title, text, button) {
    document.getElementById('notice-title').textContent = title;
    document.getElementById('notice-text').textContent = text;
    var b = document.getElementById('notice-button');
    b.hidden = !button;
    if (button) {
      b.textContent = button.label;
      b.onclick = button.run;
    }
    document.getElementById('notice').hidden = false;
  }

  function hideNotice() {
    document.getElementById('notice').hidden = true;
  }

  // A failure that ends the game on this page: the canvas goes, so nothing black stays behind.
  function fail(title, text) {
    if (page.state === 'failed') {
      return;
    }
    page.failure = title + ': ' + text;
    setState('failed');
    loading.hidden = true;
    canvas.style.visibility = 'hidden';
    showNotice(title, text, { label: 'Try again', run: function () { location.reload(); } });
    console.warn('homestead page: ' + page.failure);
  }

  function downloadFailed(what) {
    fail('The game could not be downloaded',
      'Part of the game (' + what + ') did not arrive. Check the connection, then try again.');
  }

  // --- What the browser must have, checked before downloading anything.
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run the game',
      'Homestead Arcade needs WebAssembly, which this browser lacks or has turned off. ' +
      'A current Chrome, Firefox, Safari or Edge runs it.');
    return;
  }
  (function () {
    var probe = document.createElement('canvas');
    var gl = null;
    try {
      gl = probe.getContext('webgl2');
    } catch (e) {
      gl = null;
    }
    if (!gl) {
      fail('This browser cannot draw the game',
        'Homestead Arcade draws with WebGL 2, which this browser or phone has turned off or does not have. ' +
        'Turning on hardware acceleration in the browser\'s settings, or a current browser, may help.');
      return;
    }
    // Give the probe's context back at once: a phone allows only a few.
    var lose = gl.getExtension('WEBGL_lose_context');
    if (lose) {
      lose.loseContext();
    }
  })();
  if (page.state === 'failed') {
    return;
  }

  // --- The loading indicator. The data package reports its bytes; the wasm does not, so the
  // bar runs without a measure until numbers come.
  function setStatus(text) {
    if (page.state !== 'loading') {
      return;
    }
    var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && +m[2] > 0) {
      loadingBar.classList.remove('unknown');
      loadingFill.style.width = Math.min(100, 100 * m[1] / m[2]).toFixed(1) + '%';
      loadingText.textContent = 'Loading the game… ' + (m[2] / 1048576).toFixed(1) + ' MB';
    } else if (text) {
      loadingText.textContent = /download/i.test(text) ? 'Loading the game…' : 'Getting ready…';
    }
  }

  // The first picture the game draws ends the wait: the first draw call on its context is
  // noticed once, then the context is left exactly as it was.
  function watchFirstFrame(gl) {
    var names = ['drawElements', 'drawArrays', 'clear'];
    function first() {
      names.forEach(function (n) { delete gl[n]; });
      requestAnimationFrame(function () {
        page.firstFrameMs = Math.round(performance.now());
        if (page.state === 'loading') {
          setState('playing');
          loading.hidden = true;
        }
        registerWorker();
      });
    }
    names.forEach(function (n) {
      var real = gl[n];
      gl[n] = function () {
        first();
        return real.apply(gl, arguments);
      };
    });
  }
  var realGetContext = canvas.getContext;
  canvas.getContext = function (type, attributes) {
    var gl = realGetContext.call(canvas, type, attributes);
    if (gl && /webgl/.test(type)) {
      canvas.getContext = realGetContext;
      watchFirstFrame(gl);
    }
    return gl;
  };
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    fail('The game\'s picture was lost',
      'The phone took the graphics away from the page (low memory or a driver reset). ' +
      'Your progress up to the last level is kept.');
  });

  // --- The save: the game keeps its folder in IndexedDB (it mounts it and writes it back after
  // every save); the page writes it back too when the tab is hidden or the page goes away, since
  // a phone may end a hidden page without another word. One write at a time, the last request
  // always honoured.
  var syncing = false;
  var syncAgain = false;
  function syncSave() {
    var fs = window.FS || Module.FS;
    if (!fs || typeof fs.syncfs !== 'function' || page.storage === 'refused') {
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    fs.syncfs(false, function (err) {
      syncing = false;
      page.syncs++;
      if (err) {
        console.warn('homestead page: the save could not be written to IndexedDB: ' + err);
      }
      if (syncAgain) {
        syncAgain = false;
        syncSave();
      }
    });
  }

  function storageRefused(reason) {
    if (page.storage === 'refused') {
      return;
    }
    page.storage = 'refused';
    console.warn('homestead page: storage refused: ' + reason);
    if (page.state === 'failed') {
      return;
    }
    showNotice('Your progress cannot be kept',
      'This browser does not let the game store anything here (private browsing, or site data ' +
      'turned off), so coins, upgrades and settings are lost when the page closes.',
      { label: 'Play anyway', run: hideNotice });
  }

  // Asked before the game starts: a browser without IndexedDB is told to the player even before
  // the game finds out.
  function checkStorage() {
    try {
      if (!window.indexedDB) {
        storageRefused('no IndexedDB');
        return;
      }
      var request = indexedDB.open('homestead-storage-check', 1);
      request.onsuccess = function () {
        request.result.close();
        if (page.storage === 'unknown') {
          page.storage = 'ok';
        }
      };
      request.onerror = function () {
        storageRefused(String(request.error && request.error.name || 'refused'));
      };
    } catch (e) {
      storageRefused(String(e && e.name || e));
    }
  }
  checkStorage();

  // --- Phone gestures. The back gesture pops an entry the page pushed; the game takes it as its
  // back action (the pause panel in a level). Where nothing in the game takes it (the menu), the
  // page lets the browser go back for real. Chrome ignores entries pushed before the player has
  // touched the page, so the entry is pushed at the first touch.
  var backArmed = false;
  function armBack() {
    if (!backArmed) {
      backArmed = true;
      history.pushState({ homestead: 'game' }, '', location.href);
    }
  }
  window.addEventListener('popstate', function () {
    if (!backArmed || page.state !== 'playing') {
      return;
    }
    backArmed = false;
    var taken;
    if (typeof Module._homestead_back === 'function') {
      taken = Module._homestead_back();
    }
    if (taken === 0) {
      history.back();
      return;
    }
    armBack();
  });

  var touched = false;
  function firstTouch() {
    if (touched) {
      return;
    }
    touched = true;
    armBack();
    // Asked at a touch, when a browser that asks the player has a reason to show it.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) { page.persisted = granted; },
        function () { page.persisted = false; });
    }
  }
  ['pointerup', 'touchend', 'click'].forEach(function (type) {
    document.addEventListener(type, firstTouch, { capture: true, passive: true });
  });
  // Scrolling, zooming, pull-to-refresh and the long-press menu would fight the game's drags.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  ['contextmenu', 'selectstart', 'dblclick', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  // A hidden tab is a player away: the game pauses (its pause panel, as on focus loss; its sound
  // stops with the audio context, which the game suspends itself), and the save goes to IndexedDB
  // now, since a hidden tab may never come back.
  document.addEventListener('visibilitychange', function () {
    if (typeof Module._homestead_set_hidden === 'function' && page.state === 'playing') {
      Module._homestead_set_hidden(document.hidden ? 1 : 0);
    }
    if (document.hidden) {
      syncSave();
    }
  });
  window.addEventListener('pagehide', syncSave);

  // --- Failures during the download and start. A refused fetch says only "Failed to fetch":
  // the page notes which of its files it was, to name it to the player.
  var missing = null;
  var realFetch = window.fetch;
  if (typeof realFetch === 'function') {
    window.fetch = function (input) {
      var name = String(input && input.url || input).split('?')[0].split('/').pop();
      return realFetch.apply(this, arguments).then(function (response) {
        if (!response.ok && page.state === 'loading') {
          missing = name;
        }
        return response;
      }, function (e) {
        if (page.state === 'loading') {
          missing = name;
        }
        throw e;
      });
    };
  }
  function nameOf(text) {
    var file = /homestead\.(wasm|data|js)/.exec(text);
    var found = file ? file[0] : missing;
    return found === 'homestead.wasm' ? 'its program, homestead.wasm'
      : found === 'homestead.data' ? 'its fonts and data, homestead.data'
      : found === 'homestead.js' ? 'its code, homestead.js'
      : found || text;
  }
  function failureText(what) {
    return String(what && (what.message || what.reason) || what || 'unknown');
  }
  function looksLikeDownload(text) {
    return /NetworkError|Failed to fetch|fetch|404|Not Found|\.wasm|\.data|both async and sync/i.test(text);
  }
  window.addEventListener('error', function (e) {
    var text = failureText(e.error || e.message);
    var fromGame = !e.filename || /homestead\.js/.test(e.filename);
    if (page.state === 'loading') {
      if (looksLikeDownload(text) || missing) {
        downloadFailed(nameOf(text));
      } else {
        fail('The game could not start', text);
      }
    } else if (page.state === 'playing' && fromGame) {
      fail('The game stopped', 'Something went wrong inside the game (' + text + '). ' +
        'Your progress up to the last level is kept.');
    }
  });
  window.addEventListener('unhandledrejection', function (e) {
    if (page.state === 'loading') {
      var text = failureText(e.reason);
      if (looksLikeDownload(text) || missing) {
        downloadFailed(nameOf(text));
      } else {
        fail('The game could not start', text);
      }
    }
  });

  // A run that ends by itself (`levels=N` reached) leaves its last picture; one that fails says so.
  function ended(status) {
    syncSave();
    if (status !== 0) {
      fail('The game stopped', 'It ended with status ' + status + '.');
    }
  }

  // --- The game's module: emscripten's homestead.js reads this object as it starts.
  var Module = window.Module = {
    canvas: canvas,
    arguments: [],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: setStatus,
    onAbort: function (what) {
      var text = failureText(what);
      if (page.state === 'loading' && (looksLikeDownload(text) || missing)) {
        downloadFailed(nameOf(text));
      } else {
        fail(page.state === 'loading' ? 'The game could not start' : 'The game stopped',
          'Something went wrong inside the game (' + text + ').');
      }
    },
    onExit: ended,
    // The game's own calls to the page (src/backend/web/Page.js).
    onGameEnd: ended,
    onStoreProblem: storageRefused
  };

  var script = document.createElement('script');
  script.src = 'homestead.js';
  script.async = true;
  script.onerror = function () { downloadFailed('its code, homestead.js'); };
  document.body.appendChild(script);

  // Offline after the first visit: the service worker keeps the site. Registered at the first
  // picture, so it never competes with the first download (its copies are then revalidations).
  function registerWorker() {
    if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
      navigator.serviceWorker.register('sw.js').then(null, function (e) {
        console.warn('homestead page: no offline copy: ' + failureText(e));
      });
    }
  }
})();
