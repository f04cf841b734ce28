import assert from 'node:assert/strict';
import path from 'node:path';
import {centresOf, kNarrowPhone, kSplash, kUpright, logicalScreen, onPhone, pixelsOf, valuesWhere} from '../helpers.mjs';

export const title = 'the game fills a tall phone from its notch to its home indicator, a finger pressing what is drawn';

// The page's own colour, which a bar above or below the game would show, and a letterbox's.
const kPage = [244, 233, 216];
const near = (a, b) => a.every((c, i) => Math.abs(c - b[i]) < 12);

export default async function ({browser, url, shots}) {
  const phones = [['19.5-9', kUpright.viewport, kUpright.insets],
                  ['20-9', kNarrowPhone, {top: 24, right: 0, bottom: 16, left: 0}]];
  for (const [name, viewport, insets] of phones) {
    const context = await browser.createBrowserContext();
    await onPhone(context, url, viewport, insets, async (page, log) => {
      const {width, height, deviceScaleFactor: ratio} = viewport;
      const safeTop = insets.top;
      const safeBottom = height - insets.bottom;
      const {height: logical, box} = await logicalScreen(page);
      // The canvas takes the safe area, within 2 % of its top and bottom edges.
      const slack = 0.02 * height;
      assert.ok(Math.abs(box.y - safeTop) <= slack && Math.abs(box.y + box.height - safeBottom) <= slack,
                `${name}: the canvas at ${JSON.stringify(box)} in a safe area from ${safeTop} to ${safeBottom}`);
      assert.equal(box.width, width - insets.left - insets.right, `${name}: the game is as wide as the phone`);
      assert.ok(logical > 2100, `${name}: a screen ${logical} tall`);
      // Its drawing reaches them: the canvas's first and last rows are the game's, neither the
      // page nor a letterbox.
      const shot = await page.screenshot({path: path.join(shots, `fills-${name}-splash.png`)});
      const rows = [box.y + 1 / ratio, box.y + box.height - 1.5 / ratio];
      const points = rows.flatMap((y) => [0.1, 0.5, 0.9].map((f) => [(box.x + box.width * f) / width, y / height]));
      for (const [i, colour] of (await pixelsOf(page, shot, points)).entries()) {
        assert.ok(!near(colour, kPage) && !near(colour, [0, 0, 0]),
                  `${name}: ${colour} at ${points[i].map((f) => f.toFixed(3))}`);
      }
      // A finger presses what is drawn where it is on the taller screen.
      const [start] = centresOf(['UI/Splash/StartButton'], `${box.width}x${box.height}`);
      const scale = box.width / 1080;
      await page.touchscreen.tap(box.x + start.x * scale, box.y + start.y * scale);
      await valuesWhere(log, (v) => v[kSplash] === false, `${name}: the splash hidden by a finger`, 0);
      await page.screenshot({path: path.join(shots, `fills-${name}-welcome.png`)});
    });
    await context.close();
  }
}
