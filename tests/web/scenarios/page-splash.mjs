import assert from 'node:assert/strict';
import path from 'node:path';
import {accessibilityFaults, kFirstFrame, newGamePage} from '../helpers.mjs';

export const title = 'the first paint is the page\'s splash and its bar, before the wasm has come';

export default async function ({context, url, shots}) {
  const {page, log} = await newGamePage(context);
  // The wasm held back until the splash has been looked at.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().includes('index.wasm')) held.then(() => request.continue());
    else request.continue();
  });
  await page.evaluateOnNewDocument(() => {
    window.wpLargest = [];
    new PerformanceObserver((list) => window.wpLargest.push(...list.getEntries().map((e) => e.element?.id ||
        e.element?.tagName))).observe({type: 'largest-contentful-paint', buffered: true});
  });
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const seen = await page.evaluate(() => {
    const shown = (id) => {
      const box = document.getElementById(id)?.getBoundingClientRect();
      return Boolean(box && box.width > 0 && box.height > 0);
    };
    return {splash: shown('splash'), bar: shown('progress'), title: document.querySelector('h1')?.textContent,
            wasm: performance.getEntriesByType('resource').some((r) => r.name.includes('index.wasm'))};
  });
  assert.deepEqual(seen, {splash: true, bar: true, title: 'Wanderpet', wasm: false});
  await page.screenshot({path: path.join(shots, 'page-splash.png')});
  assert.deepEqual(await accessibilityFaults(page), [], 'the splash');
  release();
  await log.waitFor((t) => kFirstFrame.test(t), 'the first frame', 0);
  await page.waitForFunction(() => !document.getElementById('splash'));
  // The largest paint is the page's own title, not the game's canvas.
  assert.deepEqual([...new Set(await page.evaluate(() => window.wpLargest))], ['title']);
}
