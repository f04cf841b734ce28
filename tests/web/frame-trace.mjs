// Where a moving screen's frames go in the page, thread by thread: records a chromium trace and a
// CPU profile of the page's main thread over SECONDS on the phone of phone.mjs, then prints, per
// animation frame, how long each busy thread ran (the page's main thread; the GPU process's,
// where SwiftShader rasterises without a GPU; the compositors) and how the main thread's
// JavaScript splits: the camera's upload (texSubImage2D of the video element), the WebGL glue
// and the other calls into the browser, the game's own wasm, the page's JavaScript (emscripten's
// glue), the garbage collector; and how many frames drew and how many camera frames went up.
// Usage: node frame-trace.mjs [BUILD_FOLDER] [ar|steps|swipes] [SECONDS]; CPU_SLOWDOWN=4 as in
// measure.mjs; TRACE=FILE keeps the trace for chromium's trace viewer.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {load, openPhone, pageBackAndForth, sleep, toArCamera, toHome, toStepsWalking, toWelcome} from './phone.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const screen = process.argv[3] ?? 'ar';
const seconds = Number(process.argv[4] ?? 5);
if (!['ar', 'steps', 'swipes'].includes(screen)) {
  console.error(`frame-trace.mjs: no screen ${screen}; the screens are ar, steps, swipes`);
  process.exit(2);
}

const kCategories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'gpu',
                     'cc', 'viz', 'blink', 'media'];

/** Per thread: the summed length of its outermost tasks, in ms of wall time and of CPU. */
function busyThreads(events) {
  const names = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
    if (e.ph === 'M' && e.name === 'process_name') names.set(`${e.pid}`, e.args.name);
  }
  const byThread = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !/^(ThreadControllerImpl::RunTask|ThreadPool_RunTask|RunTask)$/.test(e.name)) continue;
    const key = `${e.pid}:${e.tid}`;
    const spans = byThread.get(key) ?? [];
    spans.push(e);
    byThread.set(key, spans);
  }
  const rows = [];
  for (const [key, spans] of byThread) {
    // Outermost only: a task may run a nested one.
    spans.sort((a, b) => a.ts - b.ts);
    let end = -Infinity;
    let wall = 0;
    let cpu = 0;
    for (const s of spans) {
      if (s.ts < end) continue;
      end = s.ts + s.dur;
      wall += s.dur / 1000;
      cpu += (s.tdur ?? 0) / 1000;
    }
    const [pid] = key.split(':');
    rows.push({thread: `${names.get(pid) ?? pid} / ${names.get(key) ?? key}`, wall, cpu});
  }
  return rows.sort((a, b) => b.wall - a.wall);
}

/** The main thread's JavaScript self time, in ms, by what it is. */
function scriptShares(profile) {
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  profile.samples.forEach((id, i) => {
    const dt = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    self.set(id, (self.get(id) ?? 0) + dt);
  });
  const shares = {};
  const functions = new Map();
  for (const [id, ms] of self) {
    const {functionName: name, url} = nodes.get(id).callFrame;
    // The browser's own functions (WebGL's among them) have no script of their own.
    const kind = name === 'texSubImage2D' ? 'camera upload (texSubImage2D)'
      : name === '(garbage collector)' ? 'garbage collector'
      : /^\((idle|program|root)\)$/.test(name) ? 'outside script'
      : url === '' ? 'WebGL and other browser calls'
      : /\.wasm/.test(url) ? 'the game (wasm)'
      : 'the page\'s JavaScript (glue)';
    shares[kind] = (shares[kind] ?? 0) + ms;
    if (kind !== 'outside script') functions.set(`${name || '(anonymous)'} ${url.split('/').pop()}`, (functions.get(`${name || '(anonymous)'} ${url.split('/').pop()}`) ?? 0) + ms);
  }
  return {shares, top: [...functions].sort((a, b) => b[1] - a[1]).slice(0, 12)};
}

const phone = await openPhone(site);
try {
  const {page, cdp} = phone;
  await page.evaluateOnNewDocument(() => {
    window.wpUploads = 0;
    window.wpDrawnFrames = 0;
    const upload = WebGLRenderingContext.prototype.texSubImage2D;
    WebGLRenderingContext.prototype.texSubImage2D = function (...args) {
      if (args[args.length - 1] instanceof HTMLVideoElement) ++window.wpUploads;
      return upload.apply(this, args);
    };
    let calls = 0;
    const frame = () => {
      if (window.wanderpetDrawCalls !== calls) ++window.wpDrawnFrames;
      calls = window.wanderpetDrawCalls;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  await load(phone);
  await toWelcome(phone);
  await toHome(phone);
  let paging = null;
  if (screen === 'ar') await toArCamera(phone);
  if (screen !== 'ar') await toStepsWalking(phone, seconds + 10);
  if (screen === 'swipes') paging = await pageBackAndForth(phone);

  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', {interval: 200});
  await page.tracing.start({categories: kCategories});
  await cdp.send('Profiler.start');
  const counts = () => page.evaluate(() => [window.wpFrames, window.wpDrawnFrames, window.wanderpetDrawCalls,
                                             window.wpUploads]);
  const before = await counts();
  await sleep(seconds * 1000);
  const [frames, drawn, calls, uploads] = (await counts()).map((n, i) => n - before[i]);
  const {profile} = await cdp.send('Profiler.stop');
  const trace = await page.tracing.stop();
  if (paging) await paging.stop();
  if (process.env.TRACE) fs.writeFileSync(process.env.TRACE, trace);

  const {traceEvents} = JSON.parse(Buffer.from(trace).toString());
  console.log(`${screen}: ${frames} animation frames in ${seconds} s, ${(frames / seconds).toFixed(1)} frames/s` +
              (process.env.CPU_SLOWDOWN ? `, the page's CPU slowed ${process.env.CPU_SLOWDOWN} times` : ''));
  console.log(`${drawn} frames drawn, ${(calls / Math.max(1, drawn)).toFixed(1)} draw calls each; ` +
              `${uploads} camera frames uploaded, ${(uploads / seconds).toFixed(1)} a second`);
  console.log('busy threads, ms an animation frame (wall, CPU):');
  for (const row of busyThreads(traceEvents).filter((r) => r.wall / frames >= 0.5)) {
    console.log(`  ${row.thread.padEnd(44)} ${(row.wall / frames).toFixed(2).padStart(7)} ${(row.cpu / frames).toFixed(2).padStart(7)}`);
  }
  const {shares, top} = scriptShares(profile);
  console.log("the main thread's samples, ms an animation frame:");
  for (const [kind, ms] of Object.entries(shares).sort((a, b) => b[1] - a[1])) {
    console.log(`  ${kind.padEnd(44)} ${(ms / frames).toFixed(2).padStart(7)}`);
  }
  console.log('its busiest functions, ms an animation frame:');
  for (const [name, ms] of top) console.log(`  ${name.slice(0, 60).padEnd(60)} ${(ms / frames).toFixed(2).padStart(7)}`);
} finally {
  await phone.close();
}
