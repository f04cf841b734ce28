// Plays the browser build in headless chromium: the page and its budget, a tap and a swipe, the
// browser's Back, the home screen against the desktop's, the camera (given and refused), a recorded walk as device
// motion, and the saved game across a reload.
// Usage: node run.mjs [BUILD_FOLDER] (default ../../build-web); CHROMIUM and WANDERPET (the desktop
// build) may name other programs.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import {spawnSync} from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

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

// The page's budget.
const kMaxGzippedBytes = 4 * 1024 * 1024;
const kMaxFirstFrameMs = 2000;
// The buttons on the way to the camera, centres on the scene's 1080 × 1920 screen, asked of the
// desktop build's probe so that the taps follow the layout.
const [kStart, kWelcomeClose, kArButton, kArTutorialClose, kArStart] = centresOf([
  'UI/Splash/StartButton', 'UI/Welcome/CloseButton', 'UI/Nav/ARButton',
  'UI/Tutorials/AR_Tutorial/CloseButton', 'UI/ARScreen/ARStart',
]);
// The stretch of the recorded walk (tests/data) played through device motion, in seconds: long
// enough for the walking detector, which holds a walk back until twelve steps (about seven
// seconds here) have the rhythm of one, to find it even if a stall of the page breaks the first
// run.
const kWalkFrom = 30;
const kWalkSeconds = 20;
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

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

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

/** kWalkSeconds of a recorded walk, times from 0: [t, x, y, z] in g. */
function recordedWalk() {
  const lines = fs.readFileSync(path.join(here, '../data/walk-front-pocket.csv'), 'utf8').trim().split('\n');
  const readings = lines.slice(1).map((line) => line.split(',').map(Number));
  const walk = readings.filter(([t]) => t >= kWalkFrom && t < kWalkFrom + kWalkSeconds);
  return walk.map(([t, x, y, z]) => [t - kWalkFrom, x, y, z]);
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
 * asked for (the caller waits for what it shows). The button that opens the screen shows the
 * tutorial in the same press. */
async function openCamera(page, log) {
  let from = log.mark();
  await tap(page, kArButton);
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 2 && v[kArTutorial] === true,
                    'the AR screen with its tutorial', from);
  from = log.mark();
  await tap(page, kArTutorialClose);
  await valuesWhere(log, (v) => v[kArTutorial] === false, 'the AR tutorial closed', from);
  await tap(page, kArStart);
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

const results = [];
async function check(name, body) {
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

  await check('the page fits its budget', async () => {
    let total = 0;
    for (const name of fs.readdirSync(site)) {
      const file = path.join(site, name);
      if (fs.statSync(file).isFile() && name in {'index.html': 1, 'index.js': 1, 'index.wasm': 1, 'index.data': 1,
                                                 'manifest.webmanifest': 1, 'icon.svg': 1,
                                                 'icon-180.png': 1, 'icon-192.png': 1, 'icon-512.png': 1}) {
        total += zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
      }
    }
    console.log(`     ${(total / 1048576).toFixed(2)} MB gzipped`);
    assert.ok(total <= kMaxGzippedBytes, `${total} bytes gzipped`);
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
    from = log.mark();
    await page.goBack();  // Info's close returns to explore, as its own button does
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3 && !v[kInfo], 'Info closed', from);
    from = log.mark();
    await page.goBack();  // nothing open: the game's Back, to home
    await valuesWhere(log, (v) => v['GameLogic.gameState'] === 0, 'the home screen', from);
    assert.equal(page.url(), url);
    assert.equal(log.lines.filter((l) => kFirstFrame.test(l.text)).length, before, 'the page was loaded again');
  });

  await check('the fake camera shows in the AR view', async () => {
    await openCamera(page, log);
    await log.waitFor((t) => /^info: camera: live \d+x\d+$/.test(t), 'the live camera');
    // Chromium's fake camera is one flat green behind its moving shapes; the test pattern would
    // show bars of different colours across the same points, which lie clear of the AR card and
    // of the mascot.
    await eventually('the fake camera\'s picture', async () => {
      const shot = await page.screenshot({path: path.join(shots, 'ar.png')});
      const colours = await pixelsOf(page, shot, [[0.2, 0.55], [0.8, 0.55], [0.2, 0.45], [0.8, 0.42]]);
      for (const [r, g, b] of colours) {
        assert.ok(g > r + 40 && g > b + 30, `not the fake camera's green: ${colours.join(' | ')}`);
        assert.ok(Math.abs(g - colours[0][1]) < 24, `not one flat colour: ${colours.join(' | ')}`);
      }
    });
  });

  let walked = 0;
  await check('device motion of a recorded walk counts its steps', async () => {
    const walk = recordedWalk();
    const before = valuesAt(log)['GameLogic.Steps'];
    const from = log.mark();
    // Each reading at its own time, as the phone's browser would send it, in m/s². Each frame
    // notes how many had come, so the readings the game saw frame by frame are known.
    const seen = await page.evaluate((readings) => new Promise((resolve) => {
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
    }), walk);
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
