// Keeps the whole site on the phone, so the game starts with no network after the first visit.
// The cache is named after the build (the copy step writes it in below): a new build is a new
// worker, which fetches the new site, takes over and drops the old copy. A phone then plays the
// new build from its next start.
'use strict';

const BUILD = '@HOMESTEAD_CACHE_VERSION@';
const CACHE = 'homestead-' + (BUILD.startsWith('@') ? 'unversioned' : BUILD);

// Everything the first picture needs.
const SITE = [
  'index.html',
  'shell.js',
  'manifest.webmanifest',
  'homestead.js',
  'homestead.wasm',
  'homestead.data',
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-512.png',
  'icons/apple-touch-icon.png',
];

// The tunes the game fetches after its first picture, before this worker takes over: kept at the
// install as well, so the first offline start has its music. A tune that is missing only means
// silence, never a failed install.
const MUSIC = ['menu', 'woodcut', 'sheepshave', 'dropit', 'growit'].map((name) => `music/${name}.opus`);

// 'no-cache' revalidates what the browser holds: the page downloaded these files moments ago,
// so they come back as "not modified" rather than a second download, yet never stale.
const fresh = (url) => new Request(url, { cache: 'no-cache' });

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(SITE.map(fresh))
      .then(() => Promise.allSettled(MUSIC.map((url) => cache.add(fresh(url))))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('homestead-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function keepable(response) {
  return response && response.ok && response.status === 200 && response.type === 'basic';
}

// Fetched once, kept, answered from the copy from then on.
async function fromCacheOrNetwork(request, key) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(key, { ignoreVary: true });
  if (kept) {
    return kept;
  }
  const response = await fetch(request);
  if (keepable(response)) {
    await cache.put(key, response.clone());
  }
  return response;
}

// An <audio> element streams with byte ranges, which a cache cannot store: the whole tune is
// fetched and kept, and each range is cut from it.
async function rangeFromCache(request) {
  const whole = await fromCacheOrNetwork(new Request(request.url), request.url);
  if (!keepable(whole)) {
    return whole;
  }
  const bytes = await whole.arrayBuffer();
  const m = /^bytes=(\d*)-(\d*)$/.exec(request.headers.get('range') || '');
  const size = bytes.byteLength;
  let start = m && m[1] !== '' ? Number(m[1]) : 0;
  let end = m && m[2] !== '' ? Number(m[2]) : size - 1;
  if (m && m[1] === '' && m[2] !== '') {
    start = Math.max(0, size - Number(m[2]));
    end = size - 1;
  }
  if (!m || start >= size || start > end) {
    return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${size}` } });
  }
  end = Math.min(end, size - 1);
  return new Response(bytes.slice(start, end + 1), {
    status: 206,
    headers: {
      'Content-Type': whole.headers.get('Content-Type') || 'application/octet-stream',
      'Content-Range': `bytes ${start}-${end}/${size}`,
      'Content-Length': String(end - start + 1),
    },
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  if (request.mode === 'navigate') {
    // Every address of the game (?scene=..., ?autoplay=1) is the one page.
    event.respondWith(fromCacheOrNetwork(request, new URL('index.html', self.registration.scope).href)
      .catch(() => fetch(request)));
    return;
  }
  if (request.headers.has('range')) {
    event.respondWith(rangeFromCache(request).catch(() => fetch(request)));
    return;
  }
  event.respondWith(fromCacheOrNetwork(request, request).catch(() => fetch(request)));
});
