// The page's service worker, sealed by web/seal-build.mjs as a build seals it (in folders whose
// paths hold a space), run in a sandbox against a fake server, fake caches and fake pages: its
// install, a deploy landing during one, an update to the next build, and page loads offline, on
// a network too slow, and online.
//
//   node tests/web/service-worker-test.mjs
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import vm from 'node:vm';

const here = path.dirname(fileURLToPath(import.meta.url));
const kOrigin = 'https://pet.example';
// The wait the worker gives the network, shortened here; the real one is seconds.
const kWaitMs = 40;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet sw '));
const web = path.join(work, 'a clone', 'web');
fs.mkdirSync(web, {recursive: true});
for (const name of ['seal-build.mjs', 'sw.js']) fs.copyFileSync(path.join(here, '../../web', name), path.join(web, name));

/** A build sealed in a folder of its own, `data` its packed assets: its name and its files. */
function sealedBuild(folder, data) {
  const dir = path.join(work, folder);
  fs.mkdirSync(dir);
  const files = {'index.js': 'js', 'index.wasm': 'wasm', 'index.data': data, 'manifest.webmanifest': '{}',
                 'icon.svg': '<svg/>', 'icon-180.png': 'p', 'icon-192.png': 'p', 'icon-512.png': 'p',
                 'icon-maskable-512.png': 'p',
                 'index.html': '<script>var wpBuild = \'WANDERPET_BUILD\';</script><script src="index.js"></script>'};
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
  const seal = spawnSync('node', [path.join(web, 'seal-build.mjs'), dir], {encoding: 'utf8'});
  assert.equal(seal.status, 0, seal.stderr);
  const read = (name) => fs.readFileSync(path.join(dir, name), 'utf8');
  return {name: /build (\w+)/.exec(seal.stdout)[1], page: read('index.html'), worker: read('sw.js'),
          files: Object.fromEntries(Object.keys(files).map((name) => [name, read(name)]))};
}

/** The server: the files of the build deployed, whatever the query asks; or no network. */
class Server {
  constructor() {
    this.build = null;
    this.online = true;
    this.delayMs = 0;
    this.asked = [];
  }
  async fetch(input) {
    const url = new URL(typeof input === 'string' ? input : input.url, kOrigin);
    this.asked.push(url.pathname.slice(1) + url.search);
    if (!this.online) throw new TypeError('Failed to fetch');
    const build = this.build;  // what was deployed when the request went out
    if (this.delayMs) await new Promise((resolve) => setTimeout(resolve, this.delayMs));
    const name = url.pathname === '/' ? 'index.html' : url.pathname.slice(1);
    const body = build.files[name];
    return body === undefined ? new Response('not found', {status: 404}) : new Response(body, {status: 200});
  }
}

/** The browser's caches: named caches of responses by URL. */
class Caches {
  constructor() {
    this.named = new Map();
  }
  async open(name) {
    if (!this.named.has(name)) this.named.set(name, new Map());
    const entries = this.named.get(name);
    const key = (input) => new URL(typeof input === 'string' ? input : input.url, kOrigin).href;
    return {
      put: async (input, response) => void entries.set(key(input), response),
      match: async (input) => entries.get(key(input))?.clone(),
      addAll: async (inputs) => {
        const responses = await Promise.all(inputs.map((input) => server.fetch(input)));
        if (responses.some((r) => !r.ok)) throw new TypeError('addAll: a request failed');
        inputs.forEach((input, i) => entries.set(key(input), responses[i]));
      },
    };
  }
  async keys() {
    return [...this.named.keys()];
  }
  async delete(name) {
    return this.named.delete(name);
  }
}

const server = new Server();
const caches = new Caches();
// The builds the worker told its pages it keeps.
const told = [];

/** The worker of `build` loaded as the browser loads it: its listeners, and a way to send it events. */
function loadWorker(build) {
  const listeners = {};
  const self = {
    location: new URL(`${kOrigin}/sw.js`),
    addEventListener: (type, listener) => (listeners[type] = listener),
    skipWaiting: async () => {},
    clients: {claim: async () => {}, matchAll: async () => [{postMessage: (message) => told.push(message.kept)}]},
  };
  const source = build.worker.replace(/const kNetworkWaitMs = \d+;/, `const kNetworkWaitMs = ${kWaitMs};`);
  assert.notEqual(source, build.worker, 'the worker has no kNetworkWaitMs to shorten');
  // Relative URLs resolve against the worker's own, as in a browser.
  class WorkerRequest extends Request {
    constructor(input, init) {
      super(new URL(input, self.location), init);
    }
  }
  vm.runInNewContext(source, {self, caches, fetch: (input) => server.fetch(input), Request: WorkerRequest,
                              Response, URL, setTimeout, console});
  /** Sends a lifecycle event; resolves when what it waits for is done. */
  const lifecycle = async (type) => {
    let done = Promise.resolve();
    listeners[type]({waitUntil: (promise) => (done = promise)});
    await done;
  };
  /** A fetch event; the response the worker gave, or null when it left the request alone. */
  const load = async (url, mode = 'navigate', method = 'GET') => {
    let answer = null;
    listeners.fetch({request: {url: new URL(url, kOrigin).href, mode, method},
                     respondWith: (promise) => (answer = promise)});
    return answer && (await answer);
  };
  return {install: () => lifecycle('install'), activate: () => lifecycle('activate'), load};
}

const kPageTimeoutMs = 1000;
/** The text of a response, and how long it took to come. */
async function timed(promise) {
  const started = Date.now();
  const response = await Promise.race([promise, new Promise((_, reject) => setTimeout(
      () => reject(new Error('no response')), kPageTimeoutMs))]);
  return {text: response.type === 'error' ? null : await response.text(), ms: Date.now() - started};
}

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push(true);
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push(false);
    console.log(`FAIL ${name}\n${error.stack ?? error}`);
  }
}

const a = sealedBuild('build A', 'the first data');
const b = sealedBuild('build B', 'the next data');
const sealedAgain = sealedBuild('build A again', 'the first data');
const workerA = loadWorker(a);

try {
  await check('seal-build names the build by its content, in a folder whose path has a space', async () => {
    assert.notEqual(a.name, b.name);
    assert.equal(sealedAgain.name, a.name);
    assert.match(a.page, new RegExp(`var wpBuild = '${a.name}';`));
    assert.match(a.page, new RegExp(`src="index.js\\?v=${a.name}"`));
  });

  await check('install keeps the build\'s page and files, the page the one that names them', async () => {
    server.build = a;
    await workerA.install();
    assert.deepEqual(await caches.keys(), [`wanderpet-${a.name}`]);
    const cache = await caches.open(`wanderpet-${a.name}`);
    assert.equal(await (await cache.match(`index.html?v=${a.name}`)).text(), a.page);
    for (const name of ['index.js', 'index.wasm', 'index.data']) {
      assert.equal(await (await cache.match(`${name}?v=${a.name}`)).text(), a.files[name], name);
    }
    assert.ok(!server.asked.includes('index.html'), 'the unversioned page was asked for');
    await workerA.activate();
    assert.deepEqual(told, [a.name]);
  });

  await check('a deploy landing during an install keeps nothing of a mixed build', async () => {
    // The page that registered B's worker was B's; the server has the next build by the install.
    const c = sealedBuild('build C', 'the data after');
    server.build = c;
    await assert.rejects(loadWorker(b).install(), /no longer has build/);
    assert.deepEqual(await caches.keys(), [`wanderpet-${a.name}`]);
  });

  await check('offline, a page load plays the kept page, and its files come from the cache', async () => {
    server.online = false;
    const page = await timed(workerA.load('/'));
    assert.equal(page.text, a.page);
    assert.equal(await (await workerA.load(`/index.wasm?v=${a.name}`, 'cors')).text(), a.files['index.wasm']);
  });

  await check('a network slower than the wait gives the kept page in time', async () => {
    server.online = true;
    server.build = b;
    server.delayMs = 20 * kWaitMs;
    const page = await timed(workerA.load('/index.html'));
    assert.equal(page.text, a.page);
    assert.ok(page.ms < 10 * kWaitMs, `${page.ms} ms`);
  });

  await check('online, a page load gets the network\'s page, so that a new build plays at once', async () => {
    server.delayMs = 0;
    assert.equal((await timed(workerA.load('/'))).text, b.page);
  });

  await check('the next build\'s worker replaces the kept build whole', async () => {
    server.build = b;
    const workerB = loadWorker(b);
    await workerB.install();
    await workerB.activate();
    assert.deepEqual(await caches.keys(), [`wanderpet-${b.name}`]);
    assert.equal(told.at(-1), b.name);
    server.online = false;
    assert.equal((await timed(workerB.load('/'))).text, b.page);
  });

  await check('other origins\' and other methods\' requests are left to the browser', async () => {
    assert.equal(await workerA.load('https://elsewhere.example/x.js', 'cors'), null);
    assert.equal(await workerA.load('/index.html', 'navigate', 'POST'), null);
  });

  await check('offline with nothing kept, a page load is a network error', async () => {
    caches.named.clear();
    server.online = false;
    const page = await timed(loadWorker(b).load('/'));
    assert.equal(page.text, null);
  });
} finally {
  fs.rmSync(work, {recursive: true, force: true});
}

const failed = results.filter((ok) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
