// Plays the browser build in headless chromium, one scenario a file under scenarios/ (the server's
// answers, the page and its budget, its own splash before the wasm, a tap and a swipe, the
// controls as named buttons and axe-core's audit, the browser's Back and Back leaving at home,
// the home screen against the desktop's, the camera, a recorded walk as device motion, the saved
// game across a reload, the screen kept awake, offline play and a new build, two tabs, storage
// that is full, blocked or missing, site data blocked, storage asked to persist, and phones
// upright and sideways). Each starts from a fresh page in a browser of its own, so one
// runs alone as well as with the others; a page that logs an error fails its scenario (but those
// its expectedErrors match).
// Usage: node run.mjs [BUILD_FOLDER] [NAME...] (default ../../build-web, every scenario; a NAME
// is a file of scenarios/ without its .mjs); CHROMIUM and WANDERPET (the desktop build) may name
// other programs.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-web.mjs';
import {takeErrors} from './helpers.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const folder = path.join(here, 'scenarios');
const all = fs.readdirSync(folder).filter((f) => f.endsWith('.mjs')).map((f) => f.slice(0, -4)).sort();
const asked = process.argv.slice(3);
const unknown = asked.filter((name) => !all.includes(name));
if (unknown.length > 0) {
  console.error(`run.mjs: no scenario ${unknown.join(', ')}; the scenarios are: ${all.join(' ')}`);
  process.exit(2);
}
const names = asked.length > 0 ? asked : all;

// What the tests saw, for a person to look at.
const shots = path.join(site, 'screenshots');
fs.mkdirSync(shots, {recursive: true});

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
// No GPU here: WebGL on chromium's software rasteriser, which newer versions take only when asked.
const args = ['--headless=new', '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream',
              '--autoplay-policy=no-user-gesture-required', '--window-size=540,960',
              '--enable-unsafe-swiftshader'];
// Chromium refuses to run as root inside its sandbox.
if (process.getuid?.() === 0) args.push('--no-sandbox');

let failed = 0;
try {
  for (const name of names) {
    const scenario = await import(pathToFileURL(path.join(folder, `${name}.mjs`)).href);
    // A browser of its own too, not only a context: after a score of scenarios in one browser,
    // its DevTools connection has been seen to refuse a new context ("Session with given id not
    // found"), failing every scenario after it for nothing the page did.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-chromium-'));
    const browser = await puppeteer.launch({executablePath: chromium, args, userDataDir: profile});
    const context = await browser.createBrowserContext();
    const started = Date.now();
    takeErrors();
    try {
      await scenario.default({browser, context, url, site, shots});
      const errors = takeErrors(scenario.expectedErrors);
      if (errors.length > 0) throw new Error(`errors on the console:\n  ${errors.join('\n  ')}`);
      console.log(`ok   ${name}: ${scenario.title} (${Date.now() - started} ms)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}: ${scenario.title}\n${error.stack ?? error}`);
    } finally {
      await context.close().catch(() => {});
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
} finally {
  server.close();
}

console.log(`${names.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
