import assert from 'node:assert/strict';
import path from 'node:path';
import {kSideways, kUpright, onPhone, pixelsOf} from '../helpers.mjs';

export const title = 'the game keeps clear of the notch and the home indicator, with no edge column';

export default async function ({browser, url, shots}) {
  for (const [name, phone] of [['upright', kUpright], ['sideways', kSideways]]) {
    // A visitor of its own on each phone, as the game plays in one tab at a time.
    const context = await browser.createBrowserContext();
    await onPhone(context, url, phone.viewport, phone.insets, async (page) => {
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
    await context.close();
  }
}
