import assert from 'node:assert/strict';
import {drawCalls, drawingStops, kQuietFrames, kRestingFrames, playing} from '../helpers.mjs';

export const title = 'a still home screen draws the mascot alone, a few frames a second';

export default async function ({context, url}) {
  const {page} = await playing(context, url);
  // The welcome's fade and the glides come to rest within a pixel; then only the mascot moves.
  await drawingStops(page);
  const frames = await page.evaluate((n) => new Promise((resolve) => {
    let last = window.wanderpetDrawCalls;
    let drew = 0;
    const next = () => {
      if (window.wanderpetDrawCalls !== last) ++drew;
      last = window.wanderpetDrawCalls;
      if (n-- > 0) requestAnimationFrame(next); else resolve(drew);
    };
    requestAnimationFrame(next);
  }), kQuietFrames);
  const calls = await drawCalls(page);
  console.log(`     ${frames} of ${kQuietFrames} frames of the home screen at rest drew (${calls} calls so far)`);
  assert.ok(frames <= kRestingFrames, `${frames} frames drew`);
}
