// Lighthouse on the built page, mobile preset (simulated 4G and a 4x slower CPU), the page served
// as scripts/serve-web.mjs serves it (brotli): the four category scores of each run and their
// median, and the figures behind performance. By hand, not in CI:
//
//   (cd tools/lighthouse && npm ci --ignore-scripts --no-audit --no-fund)
//   node tools/lighthouse/run.mjs [BUILD_FOLDER] [RUNS]   (default build-web, 3 runs)
//
// LIGHTHOUSE_REPORTS=FOLDER keeps each run's whole report and its trace there (run-N.json,
// trace-N.json; tests/web/boot-tasks.mjs reads a trace).
import fs from 'node:fs';
import path from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import {serve} from '../../scripts/serve-web.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build-web'));
const runs = Number(process.argv[3] ?? 3);
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const figures = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                 'cumulative-layout-shift', 'speed-index', 'max-potential-fid'];

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
// No GPU here: WebGL on chromium's software rasteriser. As root, chromium wants no sandbox.
const flags = ['--headless=new', '--enable-unsafe-swiftshader', '--disable-gpu-sandbox'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const scores = [];
try {
  for (let run = 0; run < runs; ++run) {
    const chrome = await chromeLauncher.launch({chromePath: process.env.CHROMIUM ?? '/usr/bin/chromium', chromeFlags: flags});
    try {
      const result = await lighthouse(url, {port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories});
      const lhr = result.lhr;
      const score = Object.fromEntries(categories.map((c) => [c, Math.round(lhr.categories[c].score * 100)]));
      const shown = Object.fromEntries(figures.map((f) => [f, lhr.audits[f]?.displayValue]));
      const failed = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
          a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual').map((a) => a.id);
      console.log(`run ${run + 1}: ${JSON.stringify(score)}`);
      console.log(`       ${JSON.stringify(shown)}`);
      console.log(`       below full marks: ${failed.join(' ')}`);
      // What the paint and the blocking come from: the largest painted element, and the main
      // thread's long tasks as the simulated phone runs them (4 x the time taken here).
      const lcp = lhr.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
      console.log(`       largest paint: ${lcp?.selector ?? 'none'} ${JSON.stringify(lcp?.nodeLabel ?? '')}`);
      const tasks = lhr.audits['long-tasks']?.details?.items ?? [];
      const longest = tasks.map((t) => `${Math.round(t.duration)} ms at ${Math.round(t.startTime)} ms`);
      console.log(`       long tasks: ${longest.join(', ') || 'none'}`);
      if (process.env.LIGHTHOUSE_REPORTS) {
        fs.writeFileSync(path.join(process.env.LIGHTHOUSE_REPORTS, `run-${run + 1}.json`), JSON.stringify(lhr));
        const trace = result.artifacts.Trace ?? result.artifacts.traces?.defaultPass;
        if (trace) fs.writeFileSync(path.join(process.env.LIGHTHOUSE_REPORTS, `trace-${run + 1}.json`), JSON.stringify(trace));
      }
      scores.push(score);
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.close();
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`median: ${JSON.stringify(Object.fromEntries(categories.map((c) => [c, median(scores.map((s) => s[c]))])))}`);
