// Measures the browser build as a phone loads and plays it, with chromium's own metrics: what the
// first load sends over the wire, the first frame, the CPU time a frame costs on the still screens
// and on the moving ones (AR with the camera on, the steps screen while a recorded walk comes in
// as device motion, a swipe a second between steps and explore), and the JS heap churn on each
// screen. The figures of docs/performance.md.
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
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import {kPhone, load, openPhone, pageBackAndForth, sleep, toArCamera, toHome, toStepsWalking,
        toWelcome} from './phone.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const seconds = Number(process.argv[3] ?? 10);

const phone = await openPhone(site);
const {browser, page, cdp, url} = phone;
try {
  await cdp.send('Network.enable');
  await cdp.send('Performance.enable', {timeDomain: 'threadTicks'});
  let wire = 0;
  cdp.on('Network.loadingFinished', (e) => (wire += e.encodedDataLength));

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
    console.log(`${name.padEnd(24)} ${(frames / seconds).toFixed(1).padStart(5)} frames/s  ` +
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

  await load(phone);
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
  await toWelcome(phone);
  await measureScreen('welcome (still)');
  await toHome(phone);
  await measureScreen('home (still)');
  await toArCamera(phone);
  await measureScreen('AR, camera on (moving)');
  await toStepsWalking(phone, 2 * seconds);
  await measureScreen('steps, walking (moving)');
  const paging = await pageBackAndForth(phone);
  await measureScreen('steps/explore swipes');
  await paging.stop();
} finally {
  await phone.close();
}
