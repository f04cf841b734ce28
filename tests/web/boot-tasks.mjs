// The page's main-thread tasks from the page being asked for until its first frame, from a
// chromium trace: each task of at least MIN_MS (default 10) milliseconds, when it began and what
// ran in it, and the longest. A long task is what keeps a phone from answering a touch, and what
// Lighthouse counts as blocking (tools/lighthouse/run.mjs); this tells which part of the start
// it was. CPU_SLOWDOWN=4 slows the page's CPU as Lighthouse's phone is.
// Usage: node boot-tasks.mjs [BUILD_FOLDER] [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-web.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const runs = Number(process.argv[3] ?? 1);
const minMs = Number(process.env.MIN_MS ?? 10);

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const args = ['--headless=new', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const longest = [];
try {
  for (let run = 0; run < runs; ++run) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-boot-'));
    const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args, userDataDir: profile});
    try {
      const page = await browser.newPage();
      await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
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
      const events = trace.traceEvents; if (process.env.KEEP) fs.writeFileSync(process.env.KEEP, JSON.stringify(trace));
      // The page's own navigation, in its renderer's main thread.
      const navigation = events.find((e) => e.name === 'navigationStart' &&
                                            e.args?.data?.documentLoaderURL?.startsWith(url));
      const start = navigation.ts;
      const tasks = events.filter((e) => e.name === 'RunTask' && e.ph === 'X' && e.pid === navigation.pid &&
                                        e.tid === navigation.tid && e.dur >= minMs * 1000 && e.ts >= start);
      console.log(`run ${run + 1}: ${line}`);
      for (const task of tasks) {
        const inside = events.filter((e) => e.ph === 'X' && e.tid === task.tid && e.pid === task.pid &&
                                          e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur && e !== task &&
                                          e.dur >= 2000)
            .map((e) => `${e.name}${e.args?.data?.functionName ? `(${e.args.data.functionName})` : ''} ${(e.dur / 1000).toFixed(0)}`);
        console.log(`  ${((task.ts - start) / 1000).toFixed(0).padStart(6)} ms: ${(task.dur / 1000).toFixed(1)} ms  ${[...new Set(inside)].slice(0, 8).join(', ')}`);
      }
      longest.push(Math.max(0, ...tasks.map((t) => t.dur / 1000)));
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
} finally {
  server.close();
}
console.log(`longest task: ${longest.map((ms) => ms.toFixed(0)).join(', ')} ms`);
