import assert from 'node:assert/strict';
import path from 'node:path';
import {kFirstFrame, kMaxFirstFrameMs, kSplash, newGamePage, valuesAt} from '../helpers.mjs';

export const title = 'the page loads and shows the splash, first frame within 2 s';

export default async function ({context, url, shots}) {
  const {page, log} = await newGamePage(context);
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
}
