// The page's main-thread tasks from the page being asked for until its first frame, from a
// chromium trace: each task of at least MIN_MS (default 10) milliseconds, when it began and what
// ran in it, and the longest. A long task is what keeps a phone from answering a touch, and what
// Lighthouse counts as blocking (tools/lighthouse/run.mjs); this tells which part of the start it
// was. The page is loaded as the browser tests' phone (390 × 844 CSS px at device scale 3), or
// with SCREEN=lighthouse as Lighthouse's (412 × 823 at 1.75); CPU_SLOWDOWN=4 slows its CPU.
// With --trace, the tasks of a trace kept by tools/lighthouse/run.mjs (LIGHTHOUSE_REPORTS).
// Usage: node boot-tasks.mjs [BUILD_FOLDER] [RUNS]
//        node boot-tasks.mjs --trace TRACE_FILE
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-web.mjs';

const minMs = Number(process.env.MIN_MS ?? 10);

/** Prints the top-level tasks of the page's main thread in `trace`; gives the longest in ms. */
function listTasks(trace, pageUrl) {
  const events = trace.traceEvents;
  // The page's own navigation, in its renderer's main thread.
  const navigation = events.find((e) => e.name === 'navigationStart' &&
                                        e.args?.data?.documentLoaderURL?.startsWith(pageUrl));
  // A task is RunTask or ThreadControllerImpl::RunTask by the trace's categories, or both nested.
  const all = events.filter((e) => e.name.endsWith('RunTask') && e.ph === 'X' &&
                                  e.pid === navigation.pid && e.tid === navigation.tid &&
                                  e.dur >= minMs * 1000 && e.ts >= navigation.ts);
  const tasks = all.filter((t) => !all.some((o) => o !== t && o.ts <= t.ts &&
                                             t.ts + t.dur <= o.ts + o.dur && (o.dur > t.dur || o.ts < t.ts)));
  for (const task of tasks) {
    const inside = events.filter((e) => e.ph === 'X' && e.tid === task.tid && e.pid === task.pid &&
                                      e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur && e !== task &&
                                      e.dur >= 2000 && !e.name.endsWith('RunTask'))
        .map((e) => `${e.name}${e.args?.data?.functionName ? `(${e.args.data.functionName})` : ''} ` +
                    `${(e.dur / 1000).toFixed(0)}`);
    console.log(`  ${((task.ts - navigation.ts) / 1000).toFixed(0).padStart(6)} ms: ` +
                `${(task.dur / 1000).toFixed(1)} ms  ${[...new Set(inside)].slice(0, 6).join(', ')}`);
  }
  return Math.max(0, ...tasks.map((t) => t.dur / 1000));
}

if (process.argv[2] === '--trace') {
  const longest = listTasks(JSON.parse(fs.readFileSync(process.argv[3])), 'http://');
  console.log(`longest task: ${longest.toFixed(0)} ms`);
  process.exit(0);
}

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const runs = Number(process.argv[3] ?? 1);
const screen = process.env.SCREEN === 'lighthouse' ? {width: 412, height: 823, deviceScaleFactor: 1.75}
                                                   : {width: 390, height: 844, deviceScaleFactor: 3};
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const args = ['--headless=new', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const longest = [];
try {
  for (let run = 0; run < runs; ++run) {
    // A fresh browser each run, as Lighthouse has: its first WebGL context and compiled code.
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-boot-'));
    const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args, userDataDir: profile});
    try {
      const page = await browser.newPage();
      await page.setViewport({...screen, isMobile: true, hasTouch: true});
      const cdp = await page.createCDPSession();
      if (process.env.CPU_SLOWDOWN) await cdp.send('Emulation.setCPUThrottlingRate', {rate: Number(process.env.CPU_SLOWDOWN)});
      const shown = new Promise((resolve) => page.on('console', (m) => {
        if (/First frame drawn/.test(m.text())) resolve(m.text());
      }));
      await page.tracing.start({categories: ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute', 'blink.user_timing']});
      await page.goto(url);
      const line = await Promise.race([shown, new Promise((r) => setTimeout(() => r('no first frame in 30 s'), 30000))]);
      await new Promise((r) => setTimeout(r, 1000));
      const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
      console.log(`run ${run + 1}: ${line}`);
      longest.push(listTasks(trace, url));
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
} finally {
  server.close();
}
console.log(`longest task: ${longest.map((ms) => ms.toFixed(0)).join(', ')} ms`);
