import assert from 'node:assert/strict';
import path from 'node:path';
import {eventually, openCamera, pixelsOf, playing} from '../helpers.mjs';

export const title = 'a refused camera shows the test pattern in the AR view';

export default async function ({context, url, shots}) {
  // A fresh visitor who says no: the page sees getUserMedia refused, as on a phone.
  const {page, log} = await playing(context, url, () => {
    navigator.mediaDevices.getUserMedia = () =>
      Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));
  });
  await openCamera(page, log);
  await log.waitFor((t) => t === 'warning: camera: none, showing the test pattern', 'the fallback');
  // Bars of several colours across the view, where the camera would be.
  await eventually('the test pattern', async () => {
    const shot = await page.screenshot({path: path.join(shots, 'ar-refused.png')});
    const row = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9].map((x) => [x, 0.4]);
    const colours = new Set((await pixelsOf(page, shot, row)).map((c) => c.map((v) => v >> 5).join()));
    assert.ok(colours.size >= 3, `${colours.size} colours across the view`);
  });
}
