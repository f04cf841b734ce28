// Measures the browser build as a phone loads and plays it, with chromium's own metrics: what the
// first load sends over the wire, the first frame, the CPU time a frame costs on a still and on a
// moving screen, and the JS heap churn on each screen. The figures of docs/performance.md.
// Usage: node measure.mjs [BUILD_FOLDER] [SECONDS]; needs the desktop build's window probe (build/).
// CPU_SLOWDOWN=4 runs the page on a CPU slowed that many times (chromium's throttling), as a
// phone's is beside this machine's.
//
// Frame cost: CDP Performance.getMetrics, TaskDuration (the renderer's main thread busy) over
// the window, divided by the animation frames the page ran (a requestAnimationFrame counter).
// Heap churn: the bytes the JS heap allocated over the window: objects from CDP HeapProfiler
// sampling with the objects that minor and major collections freed kept in the profile, plus the
// array buffers' bytes (kept outside that heap) from CDP Runtime.getHeapUsage's
// backingStorageSize, polled and every increase summed.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {spawnSync} from 'node:child_process';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-web.mjs';
import {countDrawCalls} from './helpers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const seconds = Number(process.argv[3] ?? 10);
const probe = path.resolve(here, '../../build/wanderpet_window_probe');

// The phone measured on, whose canvas (no insets) is the whole page: the game's screen takes its
// shape, and the buttons are where that screen has them.
const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const [kStart, kWelcomeClose, kArButton, kArTutorialClose, kArStart] = (() => {
  const run = spawnSync(probe, ['--screen', `${kPhone.width}x${kPhone.height}`, 'point', 'UI/Splash/StartButton', 'UI/Welcome/CloseButton', 'UI/Nav/ARButton',
                                'UI/Tutorials/AR_Tutorial/CloseButton', 'UI/ARScreen/ARStart'],
                        {encoding: 'utf8', cwd: path.join(here, '../..')});
  if (run.status !== 0) throw new Error(`${probe}: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((l) => l.split(' ').map(Number));
})();

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-measure-'));
const args = ['--headless=new', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
              '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromium(), args, userDataDir: profile, dumpio: !!process.env.DUMPIO});

function chromium() {
  return process.env.CHROMIUM ?? '/usr/bin/chromium';
}

const lines = [];
try {
  const page = await browser.newPage();
  await page.setViewport(kPhone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Performance.enable', {timeDomain: 'threadTicks'});
  if (process.env.CPU_SLOWDOWN) {
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: Number(process.env.CPU_SLOWDOWN)});
  }
  page.on('console', (m) => lines.push(m.text()));
  let wire = 0;
  cdp.on('Network.loadingFinished', (e) => (wire += e.encodedDataLength));
  await page.evaluateOnNewDocument(countDrawCalls);
  await page.evaluateOnNewDocument(() => {
    window.wpFrames = 0;
    const count = () => {
      ++window.wpFrames;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });

  const waitLine = async (test, from = 0) => {
    for (let i = 0; i < 600; ++i) {
      const found = lines.slice(from).find((l) => test.test(l));
      if (found) return found;
      await sleep(50);
    }
    throw new Error(`no line ${test}; last: ${lines.slice(-5).join(' | ')}`);
  };
  const tap = async ([x, y]) => {
    const box = await (await page.$('#canvas')).boundingBox();
    await page.touchscreen.tap(box.x + box.width * x / 1080, box.y + box.width * y / 1080);
    await sleep(300);
  };
  const measureScreen = async (name) => {
    const metric = async () => Object.fromEntries(
        (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const counts = () => page.evaluate(() => [window.wpFrames, window.wanderpetDrawCalls]);
    const [frames0, calls0] = await counts();
    const a = await metric();
    await sleep(seconds * 1000);
    const b = await metric();
    const [frames1, calls1] = await counts();
    const frames = frames1 - frames0;
    const calls = calls1 - calls0;
    await cdp.send('HeapProfiler.enable');
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('HeapProfiler.startSampling', {samplingInterval: 4096,
      includeObjectsCollectedByMajorGC: true, includeObjectsCollectedByMinorGC: true});
    // Array buffers keep their bytes outside the heap the profiler samples (an ImageData's
    // pixels): their growth is polled, every increase counted.
    let outside = 0;
    let last = (await cdp.send('Runtime.getHeapUsage')).backingStorageSize;
    for (const until = Date.now() + seconds * 1000; Date.now() < until;) {
      const now = (await cdp.send('Runtime.getHeapUsage')).backingStorageSize;
      outside += Math.max(0, now - last);
      last = now;
      await sleep(5);
    }
    const {profile: heap} = await cdp.send('HeapProfiler.stopSampling');
    await cdp.send('HeapProfiler.disable');
    const total = (node) => node.selfSize + node.children.reduce((s, c) => s + total(c), 0);
    const churn = total(heap.head) / seconds;
    const buffers = outside / seconds;
    const task = (b.TaskDuration - a.TaskDuration) * 1000;
    const script = (b.ScriptDuration - a.ScriptDuration) * 1000;
    console.log(`${name.padEnd(22)} ${(frames / seconds).toFixed(1).padStart(5)} frames/s  ` +
                `${(task / frames).toFixed(2).padStart(6)} ms a frame (${(script / frames).toFixed(2)} ms script)  ` +
                `${(task / seconds).toFixed(0).padStart(4)} ms/s busy  ` +
                `${(calls / frames).toFixed(1).padStart(5)} draw calls a frame  heap churn ${((churn + buffers) / 1048576).toFixed(2)} MB/s ` +
                `(${(churn / 1048576).toFixed(2)} objects, ${(buffers / 1048576).toFixed(2)} array buffers)`);
  };

  // The first frame of five first visits, each in a context of its own; the median.
  const firsts = [];
  // Made before any visit: puppeteer loses its way making one once a visit's service worker
  // has come and gone.
  const visits = [];
  for (let i = 0; i < 5; ++i) visits.push(await browser.createBrowserContext());
  for (const context of visits) {
    const visit = await context.newPage();
    await visit.setViewport(kPhone);
    const drawn = new Promise((resolve) => visit.on('console', (m) => {
      const found = /^info: First frame drawn (\d+) ms/.exec(m.text());
      if (found) resolve(Number(found[1]));
    }));
    await visit.goto(url, {waitUntil: 'load'});
    firsts.push(await drawn);
    await visit.close();
  }
  for (const context of visits) await context.close();
  firsts.sort((a, b) => a - b);

  await page.goto(url, {waitUntil: 'load'});
  await waitLine(/^info: First frame drawn (\d+) ms/);
  await sleep(3000);  // the service worker, if any, fills its cache
  let gzipped = 0;
  for (const name of fs.readdirSync(site)) {
    if (/^(index\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|icon.*\.(svg|png))$/.test(name)) {
      gzipped += zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
    }
  }
  console.log(`files gzipped ${(gzipped / 1048576).toFixed(2)} MB, first load over the wire ` +
              `${(wire / 1048576).toFixed(2)} MB, first frame ${firsts[2]} ms (of ${firsts.join(', ')})`);

  await measureScreen('splash (still)');
  await tap(kStart);
  await sleep(1500);
  await measureScreen('welcome (still)');
  await tap(kWelcomeClose);
  await sleep(1500);
  await measureScreen('home (still)');
  await tap(kArButton);
  await sleep(1500);
  await tap(kArTutorialClose);
  await tap(kArStart);
  await waitLine(/^info: camera: live/);
  await sleep(1500);
  await measureScreen('AR, camera on (moving)');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
