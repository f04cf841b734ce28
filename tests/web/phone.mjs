// The phone the measuring tools play the page on, and the ways they take through the game: a
// 390 x 844 phone at device scale 3 with touch, the fake camera, the build served on 127.0.0.1.
// CPU_SLOWDOWN=N runs the page on a CPU slowed N times (chromium's throttling), as a phone's is
// beside this machine's; CHROMIUM_FLAGS adds flags to chromium's (split at spaces).
// NO_CAMERA_UPLOAD=1 leaves out the camera frames' upload into WebGL (the texture keeps what it
// had), to tell what the rest of a camera frame costs where the upload is a GPU's copy, as on a
// phone: without a GPU the browser converts each frame on the CPU, in the page's main thread.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {spawnSync} from 'node:child_process';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-web.mjs';
import {countDrawCalls, kWalkFrom, sendWalk} from './helpers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const probe = path.resolve(here, '../../build/wanderpet_window_probe');

// Its canvas (no insets) is the whole page: the game's screen takes its shape, and the buttons
// are where that screen has them.
export const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const kButtons = ['UI/Splash/StartButton', 'UI/Welcome/CloseButton', 'UI/Nav/ARButton',
                  'UI/Tutorials/AR_Tutorial/CloseButton', 'UI/ARScreen/ARStart', 'UI/Nav/StepsButton',
                  'UI/Tutorials/Step_Tutorial/CloseButton', 'UI/Tutorials/Explore_Tutorial/CloseButton'];
const [kStart, kWelcomeClose, kArButton, kArTutorialClose, kArStart, kStepsButton, kStepsTutorialClose,
       kExploreTutorialClose] = (() => {
  const run = spawnSync(probe, ['--screen', `${kPhone.width}x${kPhone.height}`, 'point', ...kButtons],
                        {encoding: 'utf8', cwd: path.join(here, '../..')});
  if (run.status !== 0) throw new Error(`${probe}: ${run.stderr || run.error}`);
  return run.stdout.trim().split('\n').map((l) => l.split(' ').map(Number));
})();

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** A browser with one phone page on the build in `site`, its console kept in `lines`, its draw
 * calls counted and its animation frames in window.wpFrames; `close()` ends it all. */
export async function openPhone(site) {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-phone-'));
  const args = ['--headless=new', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
                '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push(...(process.env.CHROMIUM_FLAGS ?? '').split(' ').filter(Boolean));
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args,
                                          userDataDir: profile, dumpio: !!process.env.DUMPIO});
  const close = async () => {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  try {
    const page = await browser.newPage();
    await page.setViewport(kPhone);
    const cdp = await page.createCDPSession();
    if (process.env.CPU_SLOWDOWN) {
      await cdp.send('Emulation.setCPUThrottlingRate', {rate: Number(process.env.CPU_SLOWDOWN)});
    }
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.evaluateOnNewDocument(countDrawCalls);
    if (process.env.NO_CAMERA_UPLOAD) {
      await page.evaluateOnNewDocument(() => {
        const upload = WebGLRenderingContext.prototype.texSubImage2D;
        WebGLRenderingContext.prototype.texSubImage2D = function (...args) {
          if (!(args[args.length - 1] instanceof HTMLVideoElement)) upload.apply(this, args);
        };
      });
    }
    await page.evaluateOnNewDocument(() => {
      window.wpFrames = 0;
      const count = () => {
        ++window.wpFrames;
        requestAnimationFrame(count);
      };
      requestAnimationFrame(count);
    });
    return {browser, page, cdp, lines, url, close};
  } catch (error) {
    await close();
    throw error;
  }
}

/** The first console line from `from` on that `test` matches. */
export async function waitLine({lines}, test, from = 0) {
  for (let i = 0; i < 600; ++i) {
    const found = lines.slice(from).find((l) => test.test(l));
    if (found) return found;
    await sleep(50);
  }
  throw new Error(`no line ${test}; last: ${lines.slice(-5).join(' | ')}`);
}

const canvasPoint = async (page, [x, y]) => {
  const box = await (await page.$('#canvas')).boundingBox();
  return {x: box.x + box.width * x / 1080, y: box.y + box.width * y / 1080};
};

async function tap({page}, at) {
  const {x, y} = await canvasPoint(page, at);
  await page.touchscreen.tap(x, y);
  await sleep(300);
}

/** A finger across the middle of the screen: to the left (the next page) or to the right. */
export async function swipe({page}, toLeft) {
  const [from, to] = toLeft ? [860, 220] : [220, 860];
  const a = await canvasPoint(page, [from, 900]);
  const b = await canvasPoint(page, [to, 900]);
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= 4; ++i) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 4, a.y);
    await sleep(16);
  }
  await page.touchscreen.touchEnd();
}

/** The page loaded, its first frame drawn. */
export async function load(phone) {
  await phone.page.goto(phone.url, {waitUntil: 'load'});
  await waitLine(phone, /^info: First frame drawn (\d+) ms/);
}

/** From the splash to the welcome. */
export async function toWelcome(phone) {
  await tap(phone, kStart);
  await sleep(1500);
}

/** From the welcome to the home screen at rest. */
export async function toHome(phone) {
  await tap(phone, kWelcomeClose);
  await sleep(1500);
}

/** From home to the AR screen, its tutorial closed, the camera on and live. */
export async function toArCamera(phone) {
  const from = phone.lines.length;
  await tap(phone, kArButton);
  await sleep(1500);
  await tap(phone, kArTutorialClose);
  await tap(phone, kArStart);
  await waitLine(phone, /^info: camera: live/, from);
  await sleep(1500);
}

/** From a main screen to the steps screen, its tutorial closed, and a recorded walk with the
 * phone in the hand (which never puts up walk mode) played as device motion for `seconds` more
 * once its steps come in; resolves when they do. */
export async function toStepsWalking(phone, seconds) {
  await tap(phone, kStepsButton);
  await sleep(1500);
  await tap(phone, kStepsTutorialClose);
  const from = phone.lines.length;
  // The walking detector holds the first steps back a few seconds.
  void sendWalk(phone.page, kWalkFrom, seconds + 15, 'walk-pixel-inhand-carpet-1.csv').catch(() => {});
  await waitLine(phone, /^info: Step detected/, from);
}

/** From the steps screen, the explore screen's tutorial closed once and back: then swipes
 * between the two, one a second, until the promise's `stop()` is called. */
export async function pageBackAndForth(phone) {
  await swipe(phone, true);
  await sleep(1500);
  await tap(phone, kExploreTutorialClose);
  await swipe(phone, false);
  await sleep(1500);
  let going = true;
  const done = (async () => {
    for (let toLeft = true; going; toLeft = !toLeft) {
      await swipe(phone, toLeft);
      await sleep(1000);
    }
  })();
  return {stop: async () => {
    going = false;
    await done;
  }};
}
