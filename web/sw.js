// The page's service worker: it keeps one build's files, the page among them, so that the game
// starts without a network, and lets a new build in whole. The build writes this build's content
// hash and files below (web/seal-build.mjs).
const BUILD = 'WANDERPET_BUILD';
const FILES = ['WANDERPET_FILES'];
const CACHE = `wanderpet-${BUILD}`;
// The page that names this build's files, asked for by the build's name.
const PAGE = `index.html?v=${BUILD}`;
// How long a page load waits for the network before the kept page is played.
const kNetworkWaitMs = 3000;

/** This build's page: a deploy landing meanwhile serves another build's, which is not kept. */
async function thisBuildsPage() {
  const page = await fetch(new Request(PAGE, {cache: 'no-cache'}));
  if (!page.ok || !(await page.clone().text()).includes(`var wpBuild = '${BUILD}';`)) {
    throw new Error(`the server no longer has build ${BUILD}'s page`);
  }
  return page;
}

self.addEventListener('install', (event) => {
  // The hashed files may come from the browser's HTTP cache (they never change under their
  // name); the others are asked for afresh.
  const files = FILES.filter((file) => file !== PAGE)
      .map((file) => new Request(file, {cache: file.includes('?v=') ? 'default' : 'no-cache'}));
  event.waitUntil(thisBuildsPage()
      .then((page) => caches.open(CACHE).then((cache) => cache.addAll(files).then(() => cache.put(PAGE, page))))
      .then(() => self.skipWaiting()));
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

/** The page from the network when it answers in time, so that a new build is played at once: it
 * asks for its own files by their hash, which this cache does not hold and the network does.
 * Without a network, or with one too slow, the kept page and with it the kept build. */
async function pageLoad(request) {
  const network = fetch(request);
  const kept = caches.open(CACHE).then((cache) => cache.match(PAGE));
  const late = new Promise((resolve) => setTimeout(resolve, kNetworkWaitMs))
      .then(() => kept)
      .then((page) => page ?? network);
  try {
    return await Promise.race([network, late]);
  } catch {
    return (await kept) ?? Response.error();
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(pageLoad(request));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request))
      .then((kept) => kept ?? fetch(request)));
});
