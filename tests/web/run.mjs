// Plays the browser build in headless chromium: the server's answers, the page and its budget,
// its splash before the wasm, a tap and a swipe, the controls as named buttons and axe-core's
// audit of five screens, the browser's Back (leaving at home), the home screen against the
// desktop's, the camera (given, refused, asked for only when shown, and stopped when not), a
// recorded walk as device motion, the saved game across a reload, the screen kept awake, offline
// play and a new build, two tabs, storage that is full, blocked or missing, site data blocked,
// and phones upright and sideways.
// Usage: node run.mjs [BUILD_FOLDER] (default ../../build-web); CHROMIUM and WANDERPET (the desktop
// build) may name other programs, and ONLY a pattern of the checks to run (the main page's checks
// each start where the one before left it).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import {spawnSync} from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-web.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
// The desktop build, whose drawing of the home screen the page's is held against.
const desktop = path.resolve(process.env.WANDERPET ?? path.join(here, '../../build/wanderpet'));

function centresOf(paths) {
  const probe = path.join(path.dirname(desktop), 'wanderpet_window_probe');
  const run = spawnSync(probe, ['point', ...paths], {encoding: 'utf8', cwd: path.join(here, '../..')});
  if (run.status !== 0) throw new Error(`${probe}: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((line) => {
    const [x, y] = line.split(' ').map(Number);
    return {x, y};
  });
}

/** Every button of the scene, shown or not, and its size on the scene's 1080 × 1920 screen. */
function controlsOf() {
  const probe = path.join(path.dirname(desktop), 'wanderpet_window_probe');
  const run = spawnSync(probe, ['controls'], {encoding: 'utf8', cwd: path.join(here, '../..')});
  if (run.status !== 0) throw new Error(`${probe}: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((line) => {
    const [w, h, ...name] = line.split(' ');
    return {path: name.join(' '), w: Number(w), h: Number(h)};
  });
}

// What the tests saw, for a person to look at.
const shots = path.join(site, 'screenshots');
fs.mkdirSync(shots, {recursive: true});

// The page's budget: what a first visit downloads, gzipped.
const kMaxGzippedBytes = 1.5 * 1024 * 1024;
const kMaxFirstFrameMs = 2000;
// The buttons on the way to the camera, centres on the scene's 1080 × 1920 screen, asked of the
// desktop build's probe so that the taps follow the layout.
const [kStart, kWelcomeClose, kArButton, kArTutorialClose, kArStart, kArExit] = centresOf([
  'UI/Splash/StartButton', 'UI/Welcome/CloseButton', 'UI/Nav/ARButton',
  'UI/Tutorials/AR_Tutorial/CloseButton', 'UI/ARScreen/ARStart', 'UI/ARScreen/ARExit',
]);
// The stretch of the recorded walk (tests/data) played through device motion, in seconds: long
// enough for the walking detector, which holds a walk back until twelve steps (about seven
// seconds here) have the rhythm of one, to find it even if a stall of the page breaks the first
// run.
const kWalkFrom = 30;
const kWalkSeconds = 20;
// The walks that only need some steps counted: a walk's start, with room for a stall.
const kShortWalkSeconds = 16;
// How far apart (mean of 0..255 channels) the page's home screen and the desktop's may be.
const kMaxHomeDifference = 6;
const kFirstFrame = /^info: First frame drawn (\d+) ms after the page was asked for$/;
// Phones held upright and on their side, as their browsers report them, with the insets of a
// notch and a home indicator; a finger needs 44 CSS px each way.
const kNarrowPhone = {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kUpright = {viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                  insets: {top: 47, right: 0, bottom: 34, left: 0}};
const kSideways = {viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                              isLandscape: true},
                   insets: {top: 0, right: 47, bottom: 21, left: 47}};
const kFingerCssPixels = 44;
const kSplash = 'Button_Functions.SplashscreenExit.activeInHierarchy';
const kArTutorial = 'TutorialManager.tutorial2.activeInHierarchy';
// How long a wait for what the page does may take: generous, as the machine may be busy.
const kPatienceMs = 30000;
// The walking detector books a step up to half a second after its footfall.
const kStepBookingSeconds = 0.5;
// Two seconds of animation frames: how long a screen at rest is watched for a draw call.
const kQuietFrames = 120;
const kInfo = 'Button_Functions.infoScreen.active';

/** The console lines of a page, with a way to wait for one. */
class Console {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => this.add(message.text()));
    page.on('pageerror', (error) => this.add(`pageerror: ${error.message}`));
  }
  add(text) {
    this.lines.push({text, at: Date.now()});
    this.waiters = this.waiters.filter((w) => !(w.test(text) && (w.resolve(text), true)));
  }
  /** The first line from `from` on that `test` accepts. */
  waitFor(test, what, from = 0, timeoutMs = kPatienceMs) {
    const seen = this.lines.slice(from).find((l) => test(l.text));
    if (seen) return Promise.resolve(seen.text);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        const tail = this.lines.slice(-15).map((l) => '  ' + l.text).join('\n');
        reject(new Error(`no console line for ${what} in ${timeoutMs} ms; last lines:\n${tail}`));
      }, timeoutMs);
      this.waiters.push({test, resolve: (text) => (clearTimeout(timer), resolve(text))});
    });
  }
  mark() {
    return this.lines.length;
  }
}

const kWatch = /^info: watch: (\S+) = (.*)$/;

/** The game's watched values as of console line `upTo` (all lines by default). */
function valuesAt(log, upTo = log.lines.length) {
  const values = {};
  for (const line of log.lines.slice(0, upTo)) {
    const m = kWatch.exec(line.text);
    if (m) values[m[1]] = JSON.parse(m[2]);
  }
  return values;
}

/** Waits, from line `from` on, for a watch line after which `test` holds of the values. */
async function valuesWhere(log, test, what, from) {
  await log.waitFor((text) => kWatch.test(text) && test(valuesAt(log)), what, from);
  return valuesAt(log);
}

async function pointAt(page, fraction) {
  const box = await (await page.$('#canvas')).boundingBox();
  return {x: box.x + box.width * fraction.x, y: box.y + box.height * fraction.y};
}

/** The colours of a PNG screenshot at fractions of the page, decoded by the browser itself. */
async function pixelsOf(page, png, fractions) {
  return page.evaluate(async (data, points) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return points.map(([x, y]) => Array.from(
        context.getImageData(Math.round(x * image.width), Math.round(y * image.height), 1, 1).data.slice(0, 3)));
  }, Buffer.from(png).toString('base64'), fractions);
}

/** `seconds` of a recorded walk from `from` s on, times from 0: [t, x, y, z] in g. */
function recordedWalk(from = kWalkFrom, seconds = kWalkSeconds) {
  const lines = fs.readFileSync(path.join(here, '../data/walk-front-pocket.csv'), 'utf8').trim().split('\n');
  const readings = lines.slice(1).map((line) => line.split(',').map(Number));
  const walk = readings.filter(([t]) => t >= from && t < from + seconds);
  return walk.map(([t, x, y, z]) => [t - from, x, y, z]);
}

/** What the game's change detector counts when its frames saw the first `seen[i]` readings: a
 * change of the reading from one frame to the next larger than the threshold is a step; null
 * when the settings choose another detector. */
function stepsByTheRule(walk, seen) {
  const {threshold, detector} = JSON.parse(
      fs.readFileSync(path.join(here, '../../Assets/Settings/StepCounterConfig.json'), 'utf8'));
  if (detector !== undefined && detector !== 'change') return null;
  let prev = null;
  let steps = 0;
  for (const count of seen.filter((n) => n > 0)) {
    const now = walk[count - 1];
    if (prev && Math.hypot(now[1] - prev[1], now[2] - prev[2], now[3] - prev[3]) > threshold) ++steps;
    prev = now;
  }
  return steps;
}

/** Runs `body` until it passes, for what the page shows once a fade is over; its last fault
 * when it never does within timeoutMs. */
async function eventually(what, body, timeoutMs = kPatienceMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    try {
      return await body();
    } catch (error) {
      if (Date.now() > until) throw new Error(`never ${what}: ${error.message}`);
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }
}

/** From the home screen or any main screen: the AR screen, its tutorial closed, the camera
 * asked for unless `start` is false (the caller waits for what it shows). The button that opens
 * the screen shows the tutorial in the same press. */
async function openCamera(page, log, start = true) {
  let from = log.mark();
  await tap(page, kArButton);
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 2 && v[kArTutorial] === true,
                    'the AR screen with its tutorial', from);
  from = log.mark();
  await tap(page, kArTutorialClose);
  await valuesWhere(log, (v) => v[kArTutorial] === false, 'the AR tutorial closed', from);
  if (start) await tap(page, kArStart);
}

/** Counts the page's WebGL draw calls in window.wanderpetDrawCalls; runs before the page's own
 * scripts. */
function countDrawCalls() {
  window.wanderpetDrawCalls = 0;
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!context) continue;
    for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
      const draw = context.prototype[name];
      if (!draw) continue;
      context.prototype[name] = function (...args) {
        window.wanderpetDrawCalls += 1;
        return draw.apply(this, args);
      };
    }
  }
}

const drawCalls = (page) => page.evaluate(() => window.wanderpetDrawCalls);

/** Waits until the page has drawn `quietFrames` animation frames (two seconds' worth) without
 * a draw call; the calls drawn before that, or an error when that never comes within timeoutMs. */
async function drawingStops(page, quietFrames = kQuietFrames, timeoutMs = kPatienceMs) {
  const started = await drawCalls(page);
  const ended = await page.evaluate((quiet, timeout) => new Promise((resolve, reject) => {
    const began = performance.now();
    let last = window.wanderpetDrawCalls;
    let still = 0;
    const frame = () => {
      const now = window.wanderpetDrawCalls;
      if (now !== last) {
        last = now;
        still = 0;
      } else if (++still >= quiet) {
        resolve(now);
        return;
      }
      if (performance.now() - began > timeout) {
        reject(new Error(`${now} draw calls and never ${quiet} frames without one`));
        return;
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }), quietFrames, timeoutMs);
  return ended - started;
}

/** Resolves after the page's next `count` animation frames. */
async function animationFrames(page, count) {
  await page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
    next();
  }), count);
}

/** A click at a point of the 1080 × 1920 screen. The game takes one change of the touch a
 * frame, so taps may follow each other at once; the caller waits for what a tap does. */
async function tap(page, point) {
  const at = await pointAt(page, {x: point.x / 1080, y: point.y / 1920});
  await page.mouse.click(at.x, at.y);
}

/** Resolves once the page has drawn animation frames for `seconds` of its own time, two at
 * least: the game has stepped through whatever came before, and that long after it. */
async function framesFor(page, seconds) {
  await page.evaluate((wanted) => new Promise((resolve) => {
    const started = performance.now();
    let count = 0;
    const next = () => {
      if (++count > 2 && performance.now() - started >= wanted * 1000) resolve();
      else requestAnimationFrame(next);
    };
    requestAnimationFrame(next);
  }), seconds);
}

/** Logs `text` from the page and waits for it: every line the page logged before is then in. */
async function markConsole(page, log, text) {
  const from = log.mark();
  await page.evaluate((line) => console.log(line), text);
  await log.waitFor((t) => t === text, text, from);
}

async function drag(page, from, to) {
  const a = await pointAt(page, from);
  const b = await pointAt(page, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, {steps: 3});
  await page.mouse.move(b.x, b.y, {steps: 3});
  await page.mouse.up();
}

/** Keeps every camera request of the page and the tracks it got, on window.wpCameraAsked. */
async function spyOnCamera(page) {
  await page.evaluateOnNewDocument(() => {
    const asked = [];
    window.wpCameraAsked = asked;
    const devices = navigator.mediaDevices;
    const real = devices.getUserMedia.bind(devices);
    devices.getUserMedia = (constraints) => {
      const request = {tracks: []};
      asked.push(request);
      return real(constraints).then((stream) => {
        request.tracks = stream.getTracks();
        return stream;
      });
    };
  });
}

/** The state of each camera track the page was given, request by request. */
function cameraTracks(page) {
  return page.evaluate(() => window.wpCameraAsked.map((r) => r.tracks.map((t) => t.readyState)));
}

/** The fake camera's disc, whose middle is the view's: its radius across and down, in screen
 * pixels, from where its light green starts on the middle row and where it ends on the middle
 * column (the card hides its top). */
async function discRadii(page, png) {
  const row = Array.from({length: 270}, (_, i) => [i / 540, 0.5]);
  const column = Array.from({length: 480}, (_, i) => [0.5, 0.5 + i / 960]);
  const light = ([r, g, b]) => g > 170 && r < 130 && b < 130;
  const colours = await pixelsOf(page, png, [...row, ...column]);
  const across = 270 - colours.slice(0, 270).findIndex(light);
  const down = colours.slice(270).findLastIndex(light);
  return {across, down};
}

/** Plays `seconds` of the recorded walk (tests/data) from `from` s as device-motion events, each
 * at its own time as a phone's browser would send them (in m/s²); resolves to how many readings
 * had come at each animation frame, so that what the game saw frame by frame is known. */
function sendWalk(page, from = kWalkFrom, seconds = kWalkSeconds) {
  return page.evaluate((readings) => new Promise((resolve) => {
    const started = performance.now();
    const frames = [];
    let at = 0;
    const frame = () => {
      frames.push(at);
      if (at < readings.length || frames.length < 3) requestAnimationFrame(frame);
      else resolve(frames);
    };
    requestAnimationFrame(frame);
    const timer = setInterval(() => {
      const t = (performance.now() - started) / 1000;
      while (at < readings.length && readings[at][0] <= t) {
        const [, x, y, z] = readings[at++];
        window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
          accelerationIncludingGravity: {x: x * 9.80665, y: y * 9.80665, z: z * 9.80665}, interval: 10}));
      }
      if (at === readings.length) clearInterval(timer);
    }, 5);
  }), recordedWalk(from, seconds));
}

/** A page of its own in `context`, its console kept; `prepare` runs before every load. */
async function newGamePage(context, prepare = null) {
  const page = await context.newPage();
  await page.setViewport({width: 540, height: 960});
  if (prepare) await page.evaluateOnNewDocument(prepare);
  return {page, log: new Console(page)};
}

/** Loads the game at `address` and plays past the splash and the welcome. */
async function startGame({page, log}, address = url) {
  const from = log.mark();
  await page.goto(address, {waitUntil: 'load'});
  await log.waitFor((t) => kFirstFrame.test(t), 'the first frame', from);
  await tap(page, kStart);
  await valuesWhere(log, (v) => v[kSplash] === false, 'the splash hidden', from);
  await tap(page, kWelcomeClose);
}

/** Walks kShortWalkSeconds of the recording from `from` s, then has the page save as when it is
 * hidden; the steps it saved. */
async function walkAndSave(game, from = 10) {
  const {page, log} = game;
  const before = valuesAt(log)['GameLogic.Steps'];
  const mark = log.mark();
  await sendWalk(page, from, kShortWalkSeconds);
  await valuesWhere(log, (v) => v['GameLogic.Steps'] > before, 'a step', mark);
  await framesFor(page, kStepBookingSeconds);  // the walking detector's last step booked
  return saveAsHidden(game);
}

/** Has the page go hidden (as far as the page can tell) and visible again: it saves, writes the
 * saved game through to IndexedDB, and goes on. The steps it saved. */
async function saveAsHidden({page, log}) {
  // Back to the browser's own visibility afterwards, its getter no longer hidden.
  const show = (state) => page.evaluate((value) => {
    if (value === 'hidden') Object.defineProperty(document, 'visibilityState', {value, configurable: true});
    else delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await show('hidden');
  await page.waitForFunction(() => !Module.wpStorage.busy && !Module.wpStorage.again && !Module.wpStorage.retry,
                             {polling: 50, timeout: kPatienceMs});
  await markConsole(page, log, 'test: saved as hidden');
  const steps = valuesAt(log)['GameLogic.Steps'];
  await show('visible');
  return steps;
}

/** The steps the game shows right after its next load. */
async function stepsAfterLoad({page, log}, load) {
  const from = log.mark();
  await load();
  const line = await log.waitFor((t) => t.startsWith('info: watch: GameLogic.Steps = '), 'the steps', from);
  return JSON.parse(kWatch.exec(line)[2]);
}

/** What axe-core finds wrong with the page as it is now: one line a rule broken, with where. */
async function accessibilityFaults(page) {
  await page.addScriptTag({path: path.join(here, 'node_modules/axe-core/axe.min.js')});
  return page.evaluate(async () => (await axe.run(document)).violations.map((v) =>
    `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
}

/** The names of the buttons in the page's accessibility tree, in order. */
async function buttonsHeard(page) {
  const names = [];
  const walk = (node) => {
    if (node.role === 'button') names.push(node.name);
    (node.children ?? []).forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  return names;
}

/** Presses the page's button named `name` from the keyboard, as a screen reader's user would. */
async function pressByName(page, name) {
  const button = await page.waitForSelector(`aria/${name}[role="button"]`);
  await button.focus();
  await page.keyboard.press('Enter');
}

/** The page's one line of notice, or null while it shows none. */
function noticeOf(page) {
  return page.$eval('#notice', (n) => (n.hidden ? null : n.textContent));
}

const results = [];
async function check(name, body) {
  if (process.env.ONLY && !new RegExp(process.env.ONLY).test(name)) return;
  const started = Date.now();
  try {
    await body();
    results.push({name, ok: true});
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    results.push({name, ok: false});
    console.log(`FAIL ${name}\n${error.stack ?? error}`);
  }
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-chromium-'));
// No GPU here: WebGL on chromium's software rasteriser, which newer versions take only when asked.
const args = ['--headless=new', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
              '--autoplay-policy=no-user-gesture-required', '--window-size=540,960',
              '--enable-unsafe-swiftshader'];
// Chromium refuses to run as root inside its sandbox.
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromium, args, userDataDir: profile});

try {
  const page = await browser.newPage();
  await page.setViewport({width: 540, height: 960});
  await page.evaluateOnNewDocument(countDrawCalls);
  const log = new Console(page);
  await spyOnCamera(page);

  await check('a first visit downloads at most 1.5 MB, gzipped', async () => {
    // What the service worker keeps is what a first visit downloads, as the server sends it to a
    // browser that takes gzip (brotli, which phones take, is smaller still).
    const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    const files = ['sw.js', ...JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1])];
    const sizes = {gzip: 0, br: 0};
    for (const encoding of Object.keys(sizes)) {
      for (const file of files) {
        const response = await fetch(new URL(file, url), {headers: {'Accept-Encoding': encoding}});
        assert.equal(response.status, 200, file);
        sizes[encoding] += Number(response.headers.get('content-length'));
      }
    }
    console.log(`     ${(sizes.gzip / 1048576).toFixed(2)} MB gzipped, ${(sizes.br / 1048576).toFixed(2)} MB brotli`);
    assert.ok(sizes.gzip <= kMaxGzippedBytes, `${sizes.gzip} bytes gzipped`);
    // The types a browser insists on, and what a phone may keep.
    const wasm = await fetch(new URL(files.find((f) => f.startsWith('index.wasm')), url));
    assert.equal(wasm.headers.get('content-type'), 'application/wasm');
    assert.match(wasm.headers.get('cache-control'), /immutable/);
    for (const file of ['sw.js', 'index.html']) {
      assert.equal((await fetch(new URL(file, url))).headers.get('cache-control'), 'no-cache', file);
    }
  });

  await check('the server answers a malformed request with 400 and another build\'s file with 404, and stays up', async () => {
    // Raw paths: fetch would tidy `//` away before it reached the server.
    const statusOf = (raw) => new Promise((resolve, reject) => {
      const asked = http.get({host: '127.0.0.1', port: server.address().port, path: raw}, (answer) => {
        answer.resume();
        resolve(answer.statusCode);
      });
      asked.on('error', reject);
    });
    const build = /var wpBuild = '([0-9a-f]+)';/.exec(fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[1];
    for (const [raw, status] of [['//', 400], ['/%zz', 400], ['/index.wasm?v=0123456789abcdef', 404],
                                 [`/index.wasm?v=${build}`, 200], ['/', 200]]) {
      assert.equal(await statusOf(raw), status, raw);
    }
  });

  await check('the page loads and shows the splash, first frame within 2 s', async () => {
    await page.goto(url, {waitUntil: 'load'});
    const drawn = await log.waitFor((t) => kFirstFrame.test(t), 'the first frame', 0);
    const firstFrame = Number(kFirstFrame.exec(drawn)[1]);
    const values = valuesAt(log);
    console.log(`     first frame after ${firstFrame} ms`);
    assert.equal(values[kSplash], true);
    assert.ok(firstFrame <= kMaxFirstFrameMs, `${firstFrame} ms`);
    // A home screen finds the manifest, and every icon it names.
    const manifest = await page.$eval('link[rel=manifest]', (l) => l.href);
    const icons = (await (await fetch(manifest)).json()).icons.map((i) => new URL(i.src, manifest).href);
    for (const icon of [...icons, await page.$eval('link[rel=apple-touch-icon]', (l) => l.href)]) {
      assert.equal((await fetch(icon)).status, 200, icon);
    }
    await page.screenshot({path: path.join(shots, 'splash.png')});
  });

  await check('the screen is kept awake while the game shows', async () => {
    await log.waitFor((t) => t === 'wake lock: taken', 'the wake lock');
  });

  await check('a tap starts the game', async () => {
    const from = log.mark();
    await tap(page, kStart);
    await valuesWhere(log, (v) => v[kSplash] === false, 'the splash hidden', from);
  });

  await check('the home screen looks as the desktop draws it', async () => {
    assert.ok(fs.existsSync(desktop), `no desktop build at ${desktop} (set WANDERPET)`);
    const script = path.join(shots, 'home-desktop.jsonl');
    // The same two presses as the page's: the start button, then the welcome's close button.
    fs.writeFileSync(script, '{"call": "Button_Functions.Splashscreen_Button", "frames": 30}\n' +
                             '{"click": "CloseButtonTutorial", "frames": 60}\n');
    const drawn = path.join(shots, 'home-desktop.png');
    const run = spawnSync(desktop, ['sim', '--script', script, '--render', drawn, '--render-size', '540x960'],
                          {encoding: 'utf8', cwd: path.join(here, '../..')});
    assert.equal(run.status, 0, `wanderpet sim: ${run.stderr}`);
    const grid = [];
    for (let y = 0.025; y < 1; y += 0.05) for (let x = 0.025; x < 1; x += 0.05) grid.push([x, y]);
    const native = await pixelsOf(page, fs.readFileSync(drawn), grid);

    await tap(page, kWelcomeClose);
    // The welcome fades out, the clouds drift and the renderers round differently: alike on
    // average once the fade is over, not to the pixel.
    const difference = await eventually('the home screen as the desktop draws it', async () => {
      const web = await pixelsOf(page, await page.screenshot({path: path.join(shots, 'home.png')}), grid);
      let sum = 0;
      web.forEach((colour, i) => colour.forEach((c, k) => (sum += Math.abs(c - native[i][k]))));
      sum /= web.length * 3;
      assert.ok(sum < kMaxHomeDifference, `${sum.toFixed(1)} of 255 apart on average`);
      return sum;
    });
    console.log(`     ${difference.toFixed(1)} of 255 apart on average`);
  });

  await check('a still home screen draws nothing', async () => {
    // The welcome's fade and the glides come to rest within a pixel; then not one draw call.
    await drawingStops(page);
    const before = await drawCalls(page);
    await animationFrames(page, kQuietFrames);
    const drawn = (await drawCalls(page)) - before;
    console.log(`     ${drawn} draw calls in ${kQuietFrames} frames of the home screen at rest`);
    assert.equal(drawn, 0);
  });

  await check('every control on screen is a named button a screen reader reaches, and presses it', async () => {
    const home = ['Home', 'Back', 'Skins', 'Info', 'Previous page', 'Steps', 'Clean up', 'Explore', 'Next page'];
    await eventually('the home screen\'s buttons', async () => assert.deepEqual(await buttonsHeard(page), home));
    // Each over its control as drawn: Steps's button where the desktop build puts the button.
    const [steps] = centresOf(['UI/Nav/StepsButton']);
    const canvas = await (await page.$('#canvas')).boundingBox();
    const box = await (await page.$('aria/Steps[role="button"]')).boundingBox();
    assert.ok(Math.abs(box.x + box.width / 2 - (canvas.x + steps.x / 1080 * canvas.width)) < 4 &&
              Math.abs(box.y + box.height / 2 - (canvas.y + steps.y / 1920 * canvas.height)) < 4,
              `Steps's button at ${JSON.stringify(box)}`);
    assert.deepEqual(await accessibilityFaults(page), [], 'home');
    // Tab goes from the game to its first control, and on through them.
    await page.$eval('#canvas', (c) => c.focus());
    const focused = [];
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press('Tab');
      focused.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label')));
    }
    assert.deepEqual(focused, ['Home', 'Back']);
    let from = log.mark();
    await pressByName(page, 'Steps');
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 1, 'the steps screen', from);
    await eventually('the steps tutorial\'s button', async () => assert.ok((await buttonsHeard(page)).includes('Got it')));
    // The screen's words are told politely: the tutorial's text among them.
    assert.match(await page.$eval('#said', (region) => region.textContent), /Walk with your phone/);
    assert.deepEqual(await accessibilityFaults(page), [], 'steps');
    await pressByName(page, 'Got it');
    await eventually('the steps tutorial closed', async () => assert.deepEqual(await buttonsHeard(page), home));
    from = log.mark();
    await pressByName(page, 'Back');  // the game's own Back, leaving its history as it was
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 0, 'the home screen', from);
    await page.$eval('#canvas', (c) => c.focus());  // the keyboard's focus off the buttons again
  });

  await check('a swipe pages, drawn as it glides', async () => {
    const from = log.mark();
    const before = await drawCalls(page);
    await drag(page, {x: 0.8, y: 0.4}, {x: 0.2, y: 0.4});
    await log.waitFor((t) => t === 'info: Left', 'the page to the left', from);
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3, 'the explore screen', from);
    const drawn = (await drawCalls(page)) - before + await drawingStops(page);
    console.log(`     ${drawn} draw calls for the glide to the explore screen`);
    assert.ok(drawn > 100, `${drawn} draw calls`);
  });

  await check('the browser\'s Back closes a panel, then goes back a screen, and stays in the game', async () => {
    const [info] = centresOf(['UI/Menu/InfoButton']);
    const before = log.lines.filter((l) => kFirstFrame.test(l.text)).length;
    let from = log.mark();
    await tap(page, info);
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 4 && v[kInfo], 'the info screen', from);
    assert.deepEqual(await accessibilityFaults(page), [], 'info');
    from = log.mark();
    await page.goBack();  // Info's close returns to explore, as its own button does
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3 && !v[kInfo], 'Info closed', from);
    from = log.mark();
    await page.goBack();  // nothing open: the game's Back, to home
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 0, 'the home screen', from);
    assert.equal(page.url(), url);
    assert.equal(log.lines.filter((l) => kFirstFrame.test(l.text)).length, before, 'the page was loaded again');
  });

  await check('no camera is asked for before "Start camera"', async () => {
    assert.deepEqual(await cameraTracks(page), [], 'asked on the splash, home or explore screen');
    await openCamera(page, log, false);
    assert.deepEqual(await cameraTracks(page), [], 'asked on the AR screen before its button');
    assert.deepEqual(await accessibilityFaults(page), [], 'AR');
    const from = log.mark();
    await tap(page, kArStart);
    await log.waitFor((t) => /^info: camera: live \d+x\d+$/.test(t), 'the live camera', from);
    assert.deepEqual(await cameraTracks(page), [['live']]);
  });

  await check('the camera fills the view with its proportions kept', async () => {
    // Chromium's fake camera shows a disc (a turning wedge cut from it) in the middle of its
    // 4:3 picture; stretched over the 9:16 view it would be twice as tall as wide. The wedge
    // and the trash may hide an edge for a moment.
    await eventually('a round disc', async () => {
      const shot = await page.screenshot({path: path.join(shots, 'ar.png')});
      const {across, down} = await discRadii(page, shot);
      assert.ok(across > 100 && Math.abs(down / across - 1) < 0.08, `the disc ${across} px across, ${down} down`);
    });
  });

  await check('hidden, the page stops the camera, sound and wake lock and saves; shown, all come back', async () => {
    const from = log.mark();
    const other = await browser.newPage();
    await other.bringToFront();  // the game's tab is hidden now
    await log.waitFor((t) => t === 'camera: stopped', 'the camera stopped', from);
    assert.deepEqual((await cameraTracks(page)).flat(), ['ended']);
    await log.waitFor((t) => t === 'wake lock: released', 'the wake lock let go', from);
    await log.waitFor((t) => t === 'sound: suspended', 'the sound suspended', from);
    await log.waitFor((t) => t === 'storage: saved', 'the store written through', from);
    // With progress saved, the page has asked the browser to keep its storage (it may say no).
    await log.waitFor((t) => /^storage: (kept for good|may be cleared when space runs low)$/.test(t), 'persist asked');
    const back = log.mark();
    await page.bringToFront();
    await other.close();
    await log.waitFor((t) => /^info: camera: live/.test(t), 'the camera back', back);
    await log.waitFor((t) => t === 'wake lock: taken', 'the wake lock taken again', back);
    await log.waitFor((t) => t === 'sound: resumed', 'the sound back', back);
    assert.deepEqual(await cameraTracks(page), [['ended'], ['live']]);
  });

  await check('every camera track ends when the view goes off, and when the screen leaves AR', async () => {
    let from = log.mark();
    await tap(page, kArExit);
    await log.waitFor((t) => t === 'camera: stopped', 'the camera stopped by its button', from);
    assert.ok((await cameraTracks(page)).flat().every((t) => t === 'ended'));
    from = log.mark();
    await tap(page, kArStart);
    await log.waitFor((t) => /^info: camera: live/.test(t), 'the camera again', from);
    from = log.mark();
    await drag(page, {x: 0.8, y: 0.4}, {x: 0.2, y: 0.4});
    await valuesWhere(log, (v) => v['GameLogic.gameState'] !== 2, 'another screen', from);
    await log.waitFor((t) => t === 'camera: stopped', 'the camera stopped off the AR screen', from);
    const tracks = (await cameraTracks(page)).flat();
    assert.equal(tracks.length, 3);
    assert.ok(tracks.every((t) => t === 'ended'), tracks.join());
  });

  let walked = 0;
  await check('device motion of a recorded walk counts its steps', async () => {
    const walk = recordedWalk();
    const before = valuesAt(log)['GameLogic.Steps'];
    const from = log.mark();
    const seen = await sendWalk(page);
    const expected = stepsByTheRule(walk, seen);
    // The walking detector books a step up to half a second after its footfall.
    await framesFor(page, kStepBookingSeconds);
    await markConsole(page, log, 'test: the walk is over');
    walked = valuesAt(log)['GameLogic.Steps'];
    const counted = walked - before;
    if (expected === null) {
      // Another detector than the change rule: about the 1.6 steps a second this walk has.
      console.log(`     ${counted} steps counted in ${seen.length} frames`);
      assert.ok(counted >= 0.5 * kWalkSeconds && counted <= 3 * kWalkSeconds, `${counted} counted`);
      return;
    }
    console.log(`     ${counted} steps counted in ${seen.length} frames, ${expected} by the detector's rule`);
    // Two steps either way: the first reading, and a frame whose readings came as it was drawn.
    assert.ok(Math.abs(counted - expected) <= 2, `${counted} counted, ${expected} by the rule`);
  });

  await check('after a reload the day\'s steps are still there', async () => {
    assert.ok(walked > 0, 'no steps walked before the reload');
    // The store writes within its autosave delay; going hidden saves at once, and the page
    // writes the saved game through to IndexedDB, which takes a moment of its own.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    // Hidden, the game steps no more: the steps it showed last are the ones it saved.
    await markConsole(page, log, 'test: the page is hidden');
    const saved = valuesAt(log)['GameLogic.Steps'];
    assert.ok(saved >= walked, `${saved} steps saved, ${walked} walked`);
    await page.waitForFunction(() => !Module.wpStorage.busy && !Module.wpStorage.again,
                               {timeout: kPatienceMs});
    const from = log.mark();
    await page.reload({waitUntil: 'load'});
    await log.waitFor((t) => t.startsWith('info: watch: GameLogic.Steps = '), 'the steps after the reload', from);
    const steps = log.lines.slice(from).find((l) => l.text.startsWith('info: watch: GameLogic.Steps = '));
    assert.equal(JSON.parse(kWatch.exec(steps.text)[2]), saved);
  });

  await page.screenshot({path: path.join(shots, 'last.png')});

  await check('a refused camera shows the test pattern in the AR view', async () => {
    // A fresh visitor who says no: the page sees getUserMedia refused, as on a phone.
    const context = await browser.createBrowserContext();
    try {
      const refused = await context.newPage();
      await refused.setViewport({width: 540, height: 960});
      await refused.evaluateOnNewDocument(() => {
        navigator.mediaDevices.getUserMedia = () =>
          Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));
      });
      const its = new Console(refused);
      await refused.goto(url, {waitUntil: 'load'});
      await its.waitFor((t) => kFirstFrame.test(t), 'the first frame');
      await tap(refused, kStart);
      await valuesWhere(its, (v) => v[kSplash] === false, 'the splash hidden', 0);
      await tap(refused, kWelcomeClose);
      await openCamera(refused, its);
      await its.waitFor((t) => t === 'warning: camera: none, showing the test pattern', 'the fallback');
      // Bars of several colours across the view, where the camera would be.
      await eventually('the test pattern', async () => {
        const shot = await refused.screenshot({path: path.join(shots, 'ar-refused.png')});
        const row = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9].map((x) => [x, 0.4]);
        const colours = new Set((await pixelsOf(refused, shot, row)).map((c) => c.map((v) => v >> 5).join()));
        assert.ok(colours.size >= 3, `${colours.size} colours across the view`);
      });
    } finally {
      await context.close();
    }
  });
  /** Runs `body` with a fresh visitor: a browser context of its own, closed after. */
  const visitor = async (body) => {
    const context = await browser.createBrowserContext();
    try {
      return await body(context);
    } finally {
      await context.close();
    }
  };
  await check('the first paint is the splash and its bar, before the wasm has come', async () => {
    await visitor(async (context) => {
      const game = await newGamePage(context);
      // The wasm held back until the splash has been looked at.
      let release;
      const held = new Promise((resolve) => (release = resolve));
      await game.page.setRequestInterception(true);
      game.page.on('request', (request) => {
        if (request.url().includes('index.wasm')) held.then(() => request.continue());
        else request.continue();
      });
      await game.page.evaluateOnNewDocument(() => {
        window.wpLargest = [];
        new PerformanceObserver((list) => window.wpLargest.push(...list.getEntries().map((e) => e.element?.id ||
            e.element?.tagName))).observe({type: 'largest-contentful-paint', buffered: true});
      });
      await game.page.goto(url, {waitUntil: 'domcontentloaded'});
      await game.page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
      const seen = await game.page.evaluate(() => {
        const shown = (id) => {
          const box = document.getElementById(id)?.getBoundingClientRect();
          return Boolean(box && box.width > 0 && box.height > 0);
        };
        return {splash: shown('splash'), bar: shown('progress'), title: document.querySelector('h1')?.textContent,
                wasm: performance.getEntriesByType('resource').some((r) => r.name.includes('index.wasm'))};
      });
      assert.deepEqual(seen, {splash: true, bar: true, title: 'Wanderpet', wasm: false});
      await game.page.screenshot({path: path.join(shots, 'page-splash.png')});
      assert.deepEqual(await accessibilityFaults(game.page), [], 'the splash');
      release();
      await game.log.waitFor((t) => kFirstFrame.test(t), 'the first frame', 0);
      await game.page.waitForFunction(() => !document.getElementById('splash'));
      // The largest paint is the splash's, not the game's canvas.
      const largest = await game.page.evaluate(() => window.wpLargest);
      assert.ok(largest.length > 0 && largest.every((e) => e !== 'canvas' && e !== 'CANVAS'), largest.join(' '));
    });
  });

  const elsewhereOf = (page) => page.$eval('#elsewhere', (box) => (box.hidden ? null : box.textContent));

  await check('an installed copy plays offline, and a new build replaces it whole', async () => {
    // A copy of the build on a server of its own, which goes away and comes back with another build.
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-site-'));
    for (const name of fs.readdirSync(site)) {
      if (fs.statSync(path.join(site, name)).isFile()) fs.copyFileSync(path.join(site, name), path.join(copy, name));
    }
    let own = await serve(copy);
    const port = own.address().port;
    const address = `http://127.0.0.1:${port}/`;
    const stop = () => new Promise((resolve) => {
      own.close(resolve);
      own.closeAllConnections();
    });
    try {
      await visitor(async (context) => {
        const game = await newGamePage(context);
        let from = game.log.mark();
        await game.page.goto(address, {waitUntil: 'load'});
        await game.log.waitFor((t) => t === 'offline: ready', 'the service worker ready', from);
        await stop();
        await startGame(game, address);
        const build = await game.page.evaluate(() => wpBuild);

        // The next build: another manifest, sealed anew, on the same address.
        fs.appendFileSync(path.join(copy, 'manifest.webmanifest'), '\n');
        const seal = spawnSync('node', [path.join(here, '../../web/seal-build.mjs'), copy], {encoding: 'utf8'});
        assert.equal(seal.status, 0, seal.stderr);
        own = await serve(copy, {port});
        from = game.log.mark();
        await game.page.reload({waitUntil: 'load'});
        await game.log.waitFor((t) => kFirstFrame.test(t), 'the first frame of the new build', from);
        const loaded = await game.page.evaluate(() => ({
          build: wpBuild,
          asked: performance.getEntriesByType('resource').map((r) => r.name).filter((n) => n.includes('?v=')),
        }));
        assert.notEqual(loaded.build, build);
        assert.equal(loaded.asked.length, 3, loaded.asked.join(' '));
        for (const name of loaded.asked) assert.ok(name.endsWith(`?v=${loaded.build}`), `${name} of another build`);
        // Its worker takes over and keeps only the new build.
        await game.log.waitFor((t) => t === `offline: build ${loaded.build} kept`, 'the new worker', from);
        assert.deepEqual(await game.page.evaluate(() => caches.keys()), [`wanderpet-${loaded.build}`]);
      });
    } finally {
      await stop();
      fs.rmSync(copy, {recursive: true, force: true});
    }
  });

  await check('a second tab waits, takes over when asked, and nothing is lost', async () => {
    await visitor(async (context) => {
      const first = await newGamePage(context);
      await startGame(first);
      const saved = await walkAndSave(first);
      // The second tab in a window of its own, so both show at once.
      const {targetId} = await (await browser.target().createCDPSession()).send('Target.createTarget', {
        url: 'about:blank', newWindow: true, browserContextId: context.id});
      const second = await (await browser.waitForTarget((t) => t._targetId === targetId)).page();
      await second.setViewport({width: 540, height: 960});
      const secondLog = new Console(second);
      const other = {page: second, log: secondLog};
      await second.goto(url, {waitUntil: 'load'});
      await secondLog.waitFor((t) => t === 'tab: the game is open in another tab', 'the second tab waiting');
      assert.match(await elsewhereOf(second), /open in another tab/);
      // The first plays on, its newest steps not yet written when the second asks.
      const mark = first.log.mark();
      await sendWalk(first.page, 60, kShortWalkSeconds);
      await valuesWhere(first.log, (v) => v['GameLogic.Steps'] > saved, 'more steps', mark);
      const newest = valuesAt(first.log)['GameLogic.Steps'];
      const steps = await stepsAfterLoad(other, () => second.click('#elsewhere button'));
      await first.log.waitFor((t) => t === 'tab: the game went to another tab', 'the first tab letting go');
      assert.match(await elsewhereOf(first.page), /now open in another tab/);
      assert.ok(steps >= newest, `${steps} steps in the second tab, ${newest} in the first`);
      await secondLog.waitFor((t) => kFirstFrame.test(t), 'the second tab\'s first frame');
      // And back: the first starts again from what the second saved.
      const later = await walkAndSave(other);
      const back = await stepsAfterLoad(first, () => first.page.click('#elsewhere button'));
      await secondLog.waitFor((t) => t === 'tab: the game went to another tab', 'the second tab letting go');
      assert.ok(back >= later, `${back} steps back in the first tab, ${later} saved by the second`);
    });
  });

  await check('a full storage is told, tried again, and loses nothing', async () => {
    await visitor(async (context) => {
      // A full storage as the browser shows it: every write's transaction aborts with
      // QuotaExceededError at its commit. (Chromium's own quota override reaches only an origin
      // that has not written yet.)
      const game = await newGamePage(context, () => {
        window.wpStorageFull = false;
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function(names, mode, ...rest) {
          const t = transaction.call(this, names, mode, ...rest);
          if (mode === 'readwrite' && window.wpStorageFull) {
            Object.defineProperty(t, 'error', {value: new DOMException('Quota exceeded', 'QuotaExceededError')});
            queueMicrotask(() => t.abort());
          }
          return t;
        };
      });
      await startGame(game);
      const before = await walkAndSave(game);
      await game.page.evaluate(() => (window.wpStorageFull = true));
      const from = game.log.mark();
      await sendWalk(game.page, 100, kShortWalkSeconds);
      await game.log.waitFor((t) => t === 'storage: cannot write the saved game: QuotaExceededError',
                             'the failed write', from);
      assert.match(await noticeOf(game.page), /full/);
      const freed = game.log.mark();
      await game.page.evaluate(() => (window.wpStorageFull = false));
      await game.log.waitFor((t) => t === 'storage: saved again', 'the write tried again', freed);
      assert.equal(await noticeOf(game.page), null);
      // That write may hold steps the store had on file then: the newest go when the page is
      // hidden, as when the player leaves, and the paused game counts no more.
      const other = await context.newPage();
      await game.page.waitForFunction(() => document.visibilityState === 'hidden' && !Module.wpStorage.busy &&
                                             !Module.wpStorage.again, {polling: 100, timeout: kPatienceMs});
      await markConsole(game.page, game.log, 'test: the page is hidden');
      const newest = valuesAt(game.log)['GameLogic.Steps'];
      assert.ok(newest > before, `${newest} steps, ${before} saved before the storage was full`);
      await other.close();
      await game.page.bringToFront();
      assert.equal(await stepsAfterLoad(game, () => game.page.reload({waitUntil: 'load'})), newest);
    });
  });

  // What a browser does when it keeps no storage for the page: IndexedDB refusing it (site data
  // blocked), or no IndexedDB at all.
  const storageFaults = [
    ['blocked storage', /blocks this site/, () => {
      IDBFactory.prototype.open = function() {
        const request = {error: new DOMException('The user denied permission to access the database.', 'UnknownError')};
        setTimeout(() => request.onerror?.({preventDefault() {}}));
        return request;
      };
    }],
    ['no IndexedDB', /keeps no saved games/, () => {
      Object.defineProperty(window, 'indexedDB', {value: undefined});
    }],
  ];
  for (const [fault, told, prepare] of storageFaults) {
    await check(`${fault}: the game plays, says its progress is not kept, and the saved game stays`, async () => {
      await visitor(async (context) => {
        const saver = await newGamePage(context);
        await startGame(saver);
        const saved = await walkAndSave(saver);
        await saver.page.close();
        const game = await newGamePage(context, prepare);
        const from = game.log.mark();
        await startGame(game);
        assert.match(await noticeOf(game.page), told);
        await sendWalk(game.page, 150, kShortWalkSeconds);
        await valuesWhere(game.log, (v) => v['GameLogic.Steps'] > 0, 'steps counted', from);
        await game.page.close();
        const after = await newGamePage(context);
        assert.equal(await stepsAfterLoad(after, () => after.page.goto(url, {waitUntil: 'load'})), saved);
      });
    });
  }

  await check('with site data blocked the game plays on a small phone, says it cannot save, and covers nothing', async () => {
    await visitor(async (context) => {
      // What a browser set to block site data does: the tab lock and sessionStorage refuse with
      // a SecurityError, IndexedDB will not open.
      const game = await newGamePage(context, () => {
        const denied = () => new DOMException('Access is denied for this document.', 'SecurityError');
        navigator.locks.request = () => Promise.reject(denied());
        Object.defineProperty(window, 'sessionStorage', {get() { throw denied(); }});
        IDBFactory.prototype.open = function() { throw denied(); };
      });
      await game.page.setViewport({width: 360, height: 640});
      const from = game.log.mark();
      await startGame(game);
      assert.match(await noticeOf(game.page), /blocks this site/);
      assert.equal(await elsewhereOf(game.page), null, 'told it plays in another tab');
      const [notice, canvas] = await Promise.all(['#notice', '#canvas'].map(async (s) => (await game.page.$(s)).boundingBox()));
      assert.ok(notice.y + notice.height <= canvas.y, `the notice ${JSON.stringify(notice)} over the game ${JSON.stringify(canvas)}`);
      await game.page.screenshot({path: path.join(shots, 'site-data-blocked.png')});
      await sendWalk(game.page, 150, kShortWalkSeconds);
      await valuesWhere(game.log, (v) => v['GameLogic.Steps'] > 0, 'steps counted', from);
    });
  });

  await check('Back at home with nowhere to go back to leaves the page', async () => {
    await visitor(async (context) => {
      const game = await newGamePage(context);
      await startGame(game);
      await drawingStops(game.page);
      const from = game.log.mark();
      await game.page.goBack();
      await game.log.waitFor((t) => t === 'back: nothing to go back to in the game; leaving the page', 'Back leaving', from);
      await game.page.waitForFunction(() => location.href === 'about:blank', {timeout: kPatienceMs});
    });
  });

  /** A fresh visitor's page on a phone, its first frame drawn; `body(page, log)`, then closed. */
  async function onPhone(viewport, insets, body) {
    const context = await browser.createBrowserContext();
    try {
      const phone = await context.newPage();
      await phone.setViewport(viewport);
      if (insets) await (await phone.createCDPSession()).send('Emulation.setSafeAreaInsetsOverride', {insets});
      const its = new Console(phone);
      await phone.goto(url, {waitUntil: 'load'});
      await its.waitFor((t) => kFirstFrame.test(t), 'the first frame');
      await body(phone, its);
      assert.deepEqual(its.lines.filter((l) => /^(error:|pageerror:)/.test(l.text)).map((l) => l.text), []);
    } finally {
      await context.close();
    }
  }

  await check('on a phone 360 px wide every control is a finger wide', async () => {
    await onPhone(kNarrowPhone, null, async (phone, its) => {
      const box = await (await phone.$('#canvas')).boundingBox();
      assert.equal(box.width, kNarrowPhone.width, 'the game is as wide as the phone');
      const cssPerLogical = box.width / 1080;
      const controls = controlsOf();
      assert.ok(controls.length > 20, `${controls.length} controls`);
      const small = controls.filter((c) => Math.min(c.w, c.h) * cssPerLogical < kFingerCssPixels);
      assert.deepEqual(small.map((c) => `${c.path}: ${(c.w * cssPerLogical).toFixed(1)} × ` +
                                        `${(c.h * cssPerLogical).toFixed(1)} CSS px`), []);
      const smallest = Math.min(...controls.map((c) => Math.min(c.w, c.h))) * cssPerLogical;
      console.log(`     ${controls.length} controls, the smallest ${smallest.toFixed(1)} CSS px across`);
      await phone.screenshot({path: path.join(shots, 'phone-narrow.png')});
      // Past the splash and the welcome by finger, for the home screen at this size.
      const fingerAt = async (point) => {
        await phone.touchscreen.tap(box.x + point.x * cssPerLogical, box.y + point.y * cssPerLogical);
      };
      await fingerAt(kStart);
      await valuesWhere(its, (v) => v[kSplash] === false, 'the splash hidden by a finger', 0);
      await fingerAt(kWelcomeClose);
      await eventually('the welcome closed by a finger', async () => {
        const shot = await phone.screenshot({path: path.join(shots, 'phone-narrow-home.png')});
        // The middle of the screen is no longer the welcome panel's cream.
        const [[r, g, b]] = await pixelsOf(phone, shot, [[0.5, 0.5]]);
        assert.ok(!(r > 240 && g > 235 && b > 220), `the middle of the screen is ${[r, g, b]}`);
      });
    });
  });

  await check('the game keeps clear of the notch and the home indicator, with no edge column', async () => {
    for (const [name, phone] of [['upright', kUpright], ['sideways', kSideways]]) {
      await onPhone(phone.viewport, phone.insets, async (page) => {
        const {width, height, deviceScaleFactor: ratio} = phone.viewport;
        const {top, right, bottom, left} = phone.insets;
        const box = await (await page.$('#canvas')).boundingBox();
        assert.ok(box.x >= left && box.y >= top && box.x + box.width <= width - right &&
                  box.y + box.height <= height - bottom, `${name}: the canvas at ${JSON.stringify(box)}`);
        // The game's picture reaches the canvas's right edge: its last column of device pixels is
        // the sky or the grass beside it, not a letterbox bar.
        const shot = await page.screenshot({path: path.join(shots, `phone-${name}.png`)});
        const edge = Math.round((box.x + box.width) * ratio) - 1;
        const rows = [0.1, 0.5, 0.9].map((f) => Math.round((box.y + box.height * f) * ratio));
        const at = (x) => rows.map((y) => [x / (width * ratio), y / (height * ratio)]);
        const [outer, inner] = [await pixelsOf(page, shot, at(edge)), await pixelsOf(page, shot, at(edge - 3))];
        outer.forEach((colour, i) => assert.ok(colour.every((c, k) => Math.abs(c - inner[i][k]) < 40),
                                               `${name}: the edge ${colour} beside ${inner[i]}`));
        // Held sideways the game says to turn the phone, beside the game and clear of the insets.
        const hint = await page.$eval('#turn', (e) => {
          const r = e.getBoundingClientRect();
          return {shown: getComputedStyle(e).display !== 'none', x: r.x, right: r.right, text: e.textContent.trim()};
        });
        assert.equal(hint.shown, name === 'sideways', `${name}: the hint to turn the phone`);
        if (hint.shown) {
          assert.match(hint.text, /Turn your phone/);
          assert.ok(hint.x >= box.x + box.width && hint.right <= width - right, `${name}: the hint beside the game`);
        }
      });
    }
  });

  const faults = log.lines.filter((l) => /^(error:|pageerror:)/.test(l.text));
  await check('no errors on the console', async () => {
    assert.deepEqual(faults.map((l) => l.text), []);
  });
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}

const failed = results.filter((r) => !r.ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
