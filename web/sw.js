// The page's service worker: it keeps one build's files so that the game starts without a
// network, and lets a new build in whole. The build writes this build's content hash and files
// below (web/seal-build.mjs).
const BUILD = 'WANDERPET_BUILD';
const FILES = ['WANDERPET_FILES'];
const CACHE = `wanderpet-${BUILD}`;

self.addEventListener('install', (event) => {
  // The hashed files may come from the browser's HTTP cache (they never change under their
  // name); the others are asked for afresh.
  const requests = FILES.map((file) => new Request(file, {cache: file.includes('?v=') ? 'default' : 'no-cache'}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // The pages are this build's now; once the older builds are gone, they are told so.
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('wanderpet-') && n !== CACHE)
          .map((n) => caches.delete(n))))
      .then(() => self.clients.claim())
      .then(() => self.clients.matchAll({type: 'window'}))
      .then((pages) => pages.forEach((page) => page.postMessage({kept: BUILD}))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the network when there is one, so that a new build is played at once: it
    // asks for its own files by their hash, which this cache does not hold and the network
    // does. Without a network, the kept page and with it the kept build.
    event.respondWith(fetch(request).catch(() => caches.open(CACHE).then((cache) => cache.match('index.html'))
        .then((kept) => kept ?? Response.error())));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request))
      .then((kept) => kept ?? fetch(request)));
});
