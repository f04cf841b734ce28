// What the browser scenarios share: the buttons' places, the page's console, taps and swipes,
// a recorded walk as device motion, pixels of a screenshot, a game page started in a context.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {spawnSync} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
/** The repository, where the desktop build runs from. */
export const root = path.join(here, '../..');
// The desktop build, whose drawing of the home screen the page's is held against.
export const desktop = path.resolve(process.env.WANDERPET ?? path.join(here, '../../build/wanderpet'));

/** The centres of scene objects on the game's screen, laid out on a screen of `screen`'s shape
 * ("WxH", a canvas's size) or the 1080 × 1920 one. */
export function centresOf(paths, screen = null) {
  const probe = path.join(path.dirname(desktop), 'wanderpet_window_probe');
  const shape = screen ? ['--screen', screen] : [];
  const run = spawnSync(probe, [...shape, 'point', ...paths], {encoding: 'utf8', cwd: root});
  if (run.status !== 0) throw new Error(`${probe}: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((line) => {
    const [x, y] = line.split(' ').map(Number);
    return {x, y};
  });
}

/** Every button of the scene, shown or not, and its size on the scene's 1080 × 1920 screen. */
export function controlsOf() {
  const probe = path.join(path.dirname(desktop), 'wanderpet_window_probe');
  const run = spawnSync(probe, ['controls'], {encoding: 'utf8', cwd: root});
  if (run.status !== 0) throw new Error(`${probe}: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((line) => {
    const [w, h, ...name] = line.split(' ');
    return {path: name.join(' '), w: Number(w), h: Number(h)};
  });
}

// The page's budget: what a first visit downloads, gzipped.
export const kMaxGzippedBytes = 1.5 * 1024 * 1024;
export const kMaxFirstFrameMs = 2000;
// The buttons on the way to the camera, centres on the scene's 1080 × 1920 screen, asked of the
// desktop build's probe so that the taps follow the layout.
export const [kStart, kWelcomeClose, kArButton, kArTutorialClose, kArStart, kArExit] = centresOf([
  'UI/Splash/StartButton', 'UI/Welcome/CloseButton', 'UI/Nav/ARButton',
  'UI/Tutorials/AR_Tutorial/CloseButton', 'UI/ARScreen/ARStart', 'UI/ARScreen/ARExit',
]);
// The stretch of the recorded walk (tests/data) played through device motion, in seconds: long
// enough for the walking detector, which holds a walk back until five to eight steps (a few
// seconds here) have the rhythm of one, to find it even if a stall of the page breaks the first
// run.
export const kWalkFrom = 30;
export const kWalkSeconds = 20;
// The walks that only need some steps counted: a walk's start, with room for a stall.
export const kShortWalkSeconds = 16;
export const kFirstFrame = /^info: First frame drawn (\d+) ms after the page was asked for$/;
// Phones held upright and on their side, as their browsers report them, with the insets of a
// notch and a home indicator; a finger needs 44 CSS px each way.
export const kNarrowPhone = {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const kUpright = {viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
                  insets: {top: 47, right: 0, bottom: 34, left: 0}};
export const kSideways = {viewport: {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
                              isLandscape: true},
                   insets: {top: 0, right: 47, bottom: 21, left: 47}};
export const kFingerCssPixels = 44;
export const kSplash = 'Button_Functions.SplashscreenExit.activeInHierarchy';
export const kArTutorial = 'TutorialManager.tutorial2.activeInHierarchy';
export const kExploreTutorial = 'TutorialManager.tutorial3.activeInHierarchy';
// How long a wait for what the page does may take: generous, as the machine may be busy.
export const kPatienceMs = 30000;
// The walking detector books a step up to half a second after its footfall.
export const kStepBookingSeconds = 0.5;
// Two seconds of animation frames: how long a screen at rest is watched for a draw call.
export const kQuietFrames = 120;
export const kInfo = 'Button_Functions.infoScreen.active';

/** Every page's console of the scenario running, for its check of errors. */
const consoles = [];

/** The error lines logged on every page since the last call, but those `expected` matches. */
export function takeErrors(expected = []) {
  const errors = consoles.flatMap((log) => log.lines.filter((l) => /^(error:|pageerror:)/.test(l.text) &&
                                                                    !expected.some((e) => e.test(l.text))));
  consoles.length = 0;
  return errors.map((l) => l.text);
}

/** The console lines of a page, with a way to wait for one. */
export class Console {
  constructor(page) {
    consoles.push(this);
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

export const kWatch = /^info: watch: (\S+) = (.*)$/;

/** The game's watched values as of console line `upTo` (all lines by default). */
export function valuesAt(log, upTo = log.lines.length) {
  const values = {};
  for (const line of log.lines.slice(0, upTo)) {
    const m = kWatch.exec(line.text);
    if (m) values[m[1]] = JSON.parse(m[2]);
  }
  return values;
}

/** Waits, from line `from` on, for a watch line after which `test` holds of the values. */
export async function valuesWhere(log, test, what, from) {
  await log.waitFor((text) => kWatch.test(text) && test(valuesAt(log)), what, from);
  return valuesAt(log);
}

/** The game's logical screen on the page's canvas: 1080 wide, as tall as the canvas's shape. */
export async function logicalScreen(page) {
  const box = await (await page.$('#canvas')).boundingBox();
  const height = Math.min(2520, Math.max(1920, Math.round(1080 * box.height / box.width)));
  return {width: 1080, height, box};
}

export async function pointAt(page, fraction) {
  const box = await (await page.$('#canvas')).boundingBox();
  return {x: box.x + box.width * fraction.x, y: box.y + box.height * fraction.y};
}

/** The colours of a PNG screenshot at fractions of the page, decoded by the browser itself. */
export async function pixelsOf(page, png, fractions) {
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

/** `seconds` of a recorded walk (a file of tests/data) from `from` s on, times from 0: [t, x, y, z]
 * in g. */
export function recordedWalk(from = kWalkFrom, seconds = kWalkSeconds, file = 'walk-front-pocket.csv') {
  const lines = fs.readFileSync(path.join(here, '../data', file), 'utf8').trim().split('\n');
  const readings = lines.slice(1).map((line) => line.split(',').map(Number));
  const walk = readings.filter(([t]) => t >= from && t < from + seconds);
  return walk.map(([t, x, y, z]) => [t - from, x, y, z]);
}

/** What the game's change detector counts when its frames saw the first `seen[i]` readings: a
 * change of the reading from one frame to the next larger than the threshold is a step; null
 * when the settings choose another detector. */
export function stepsByTheRule(walk, seen) {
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
export async function eventually(what, body, timeoutMs = kPatienceMs) {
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
export async function openCamera(page, log, start = true) {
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
export function countDrawCalls() {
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

export const drawCalls = (page) => page.evaluate(() => window.wanderpetDrawCalls);

/** The most frames of `kQuietFrames` that a screen at rest draws: the mascot's breath and
 * blinks, a few frames a second, and nothing else. */
export const kRestingFrames = kQuietFrames / 10;

/** Waits until the page's last `quietFrames` animation frames (two seconds' worth) have come to
 * rest: at most a tenth of them with a draw call (the mascot's own frames); the calls drawn
 * before that, or an error when that never comes within timeoutMs. */
export async function drawingStops(page, quietFrames = kQuietFrames, timeoutMs = kPatienceMs) {
  const started = await drawCalls(page);
  const ended = await page.evaluate((quiet, timeout) => new Promise((resolve, reject) => {
    const began = performance.now();
    let last = window.wanderpetDrawCalls;
    const drew = [];  // one flag a frame, the latest last
    const frame = () => {
      const now = window.wanderpetDrawCalls;
      drew.push(now !== last);
      last = now;
      if (drew.length > quiet) drew.shift();
      if (drew.length === quiet && drew.filter(Boolean).length <= quiet / 10) {
        resolve(now);
        return;
      }
      if (performance.now() - began > timeout) {
        reject(new Error(`${now} draw calls and never ${quiet} frames at rest`));
        return;
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }), quietFrames, timeoutMs);
  return ended - started;
}

/** Resolves after the page's next `count` animation frames. */
export async function animationFrames(page, count) {
  await page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
    next();
  }), count);
}

/** A click at a point of the game's screen (1080 × 1920 on a 9:16 page). The game takes one
 * change of the touch a frame, so taps may follow each other at once; the caller waits for what
 * a tap does. */
export async function tap(page, point) {
  const {width, height} = await logicalScreen(page);
  const at = await pointAt(page, {x: point.x / width, y: point.y / height});
  await page.mouse.click(at.x, at.y);
}

/** Resolves once the page has drawn animation frames for `seconds` of its own time, two at
 * least: the game has stepped through whatever came before, and that long after it. */
export async function framesFor(page, seconds) {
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
export async function markConsole(page, log, text) {
  const from = log.mark();
  await page.evaluate((line) => console.log(line), text);
  await log.waitFor((t) => t === text, text, from);
}

export async function drag(page, from, to) {
  const a = await pointAt(page, from);
  const b = await pointAt(page, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, {steps: 3});
  await page.mouse.move(b.x, b.y, {steps: 3});
  await page.mouse.up();
}

/** Keeps every camera request of the page and the tracks it got, on window.wpCameraAsked. */
export async function spyOnCamera(page) {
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
export function cameraTracks(page) {
  return page.evaluate(() => window.wpCameraAsked.map((r) => r.tracks.map((t) => t.readyState)));
}

/** The fake camera's disc, whose middle is the view's: its radius across and down, in screen
 * pixels, from where its light green starts on the middle row and where it ends on the middle
 * column (the card hides its top). */
export async function discRadii(page, png) {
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
export function sendWalk(page, from = kWalkFrom, seconds = kWalkSeconds, file = undefined) {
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
  }), recordedWalk(from, seconds, file));
}

/** A page of its own in `context`, its console kept, its draw calls counted and its camera
 * requests kept; `prepare` runs before every load. */
export async function newGamePage(context, prepare = null) {
  const page = await context.newPage();
  await page.setViewport({width: 540, height: 960});
  await page.evaluateOnNewDocument(countDrawCalls);
  await spyOnCamera(page);
  if (prepare) await page.evaluateOnNewDocument(prepare);
  return {page, log: new Console(page)};
}

/** A game page in `context` at `address`, its first frame drawn. */
export async function loadGame(context, address, prepare = null) {
  const game = await newGamePage(context, prepare);
  await game.page.goto(address, {waitUntil: 'load'});
  await game.log.waitFor((t) => kFirstFrame.test(t), 'the first frame', 0);
  return game;
}

/** Loads the game at `address` and plays past the splash and the welcome. */
export async function startGame({page, log}, address) {
  const from = log.mark();
  await page.goto(address, {waitUntil: 'load'});
  await log.waitFor((t) => kFirstFrame.test(t), 'the first frame', from);
  await tap(page, kStart);
  await valuesWhere(log, (v) => v[kSplash] === false, 'the splash hidden', from);
  await tap(page, kWelcomeClose);
}

/** A game page in `context` played past the splash and the welcome, on the home screen. */
export async function playing(context, address, prepare = null) {
  const game = await newGamePage(context, prepare);
  await startGame(game, address);
  return game;
}

/** Walks kShortWalkSeconds of the recording from `from` s, then has the page save as when it is
 * hidden; the steps it saved. */
export async function walkAndSave(game, from = 10) {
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
export async function saveAsHidden({page, log}) {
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
export async function stepsAfterLoad({log}, load) {
  const from = log.mark();
  await load();
  const line = await log.waitFor((t) => t.startsWith('info: watch: GameLogic.Steps = '), 'the steps', from);
  return JSON.parse(kWatch.exec(line)[2]);
}

/** The page's one line of notice, or null while it shows none. */
export function noticeOf(page) {
  return page.$eval('#notice', (n) => (n.hidden ? null : n.textContent));
}

/** The text of the page's box that says the game is open in another tab, or null while hidden. */
export function elsewhereOf(page) {
  return page.$eval('#elsewhere', (box) => (box.hidden ? null : box.textContent));
}

/** A page on a phone in `context`, its first frame drawn; `body(page, log)`. */
export async function onPhone(context, address, viewport, insets, body) {
  const phone = await context.newPage();
  await phone.setViewport(viewport);
  if (insets) await (await phone.createCDPSession()).send('Emulation.setSafeAreaInsetsOverride', {insets});
  const its = new Console(phone);
  await phone.goto(address, {waitUntil: 'load'});
  await its.waitFor((t) => kFirstFrame.test(t), 'the first frame');
  await body(phone, its);
}

/** A browser that keeps no storage for the page (`prepare` makes it so): a game saved before,
 * then a page that plays, says `told` and counts steps, and after it the first game still there. */
export async function unkeptStorage(context, address, told, prepare) {
  const saver = await playing(context, address);
  const saved = await walkAndSave(saver);
  await saver.page.close();
  const game = await playing(context, address, prepare);
  assert.match(await noticeOf(game.page), told);
  const from = game.log.mark();
  await sendWalk(game.page, 150, kShortWalkSeconds);
  await valuesWhere(game.log, (v) => v['GameLogic.Steps'] > 0, 'steps counted', from);
  await game.page.close();
  const after = await newGamePage(context);
  assert.equal(await stepsAfterLoad(after, () => after.page.goto(address, {waitUntil: 'load'})), saved);
}

/** What axe-core finds wrong with the page as it is now: one line a rule broken, with where. */
export async function accessibilityFaults(page) {
  await page.addScriptTag({path: path.join(here, 'node_modules/axe-core/axe.min.js')});
  return page.evaluate(async () => (await axe.run(document)).violations.map((v) =>
    `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
}

/** The names of the buttons in the page's accessibility tree, in order. */
export async function buttonsHeard(page) {
  const names = [];
  const walk = (node) => {
    if (node.role === 'button') names.push(node.name);
    (node.children ?? []).forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  return names;
}

/** Presses the page's button named `name` from the keyboard, as a screen reader's user would. */
export async function pressByName(page, name) {
  const button = await page.waitForSelector(`aria/${name}[role="button"]`);
  await button.focus();
  await page.keyboard.press('Enter');
}
