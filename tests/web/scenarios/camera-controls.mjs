import assert from 'node:assert/strict';
import path from 'node:path';
import {animationFrames, centresOf, drawCalls, drawingStops, framesFor, kArStart, openCamera, pixelsOf,
  playing, tap} from '../helpers.mjs';

export const title = 'the controls over the camera: a few draw calls a frame, drawn as without it';

// The draw calls a frame that the AR screen may cost with the camera on: its world (the camera's
// image, the trash, the pet) and its controls copied as one picture a band of the screen.
const kMaxDrawCalls = 40;
// Opaque controls that look the same with the camera on and off, where the camera's frames may
// not show through: a few points around the middle of each, on the 540 × 960 page.
const kControls = ['UI/Menu/HomeButton', 'UI/Menu/SkinsButton', 'UI/Menu/InfoButton', 'UI/ARScreen/ARTitle',
                   'UI/Nav/StepsButton', 'UI/Nav/ARButton', 'UI/Nav/ExploreButton', 'UI/Nav/NextPageButton'];

export default async function ({context, url, shots}) {
  const {page, log} = await playing(context, url);
  await openCamera(page, log, false);
  await drawingStops(page);
  const points = centresOf(kControls).flatMap(({x, y}) => [-24, 0, 24].flatMap((dx) => [-12, 0, 12].map(
      (dy) => [(x + dx) / 1080, (y + dy) / 1920])));
  const still = await pixelsOf(page, await page.screenshot({path: path.join(shots, 'ar-still.png')}), points);

  const from = log.mark();
  await tap(page, kArStart);
  await log.waitFor((t) => /^info: camera: live/.test(t), 'the live camera', from);
  await framesFor(page, 1);
  const before = await drawCalls(page);
  await animationFrames(page, 60);
  const perFrame = ((await drawCalls(page)) - before) / 60;
  console.log(`     ${perFrame.toFixed(1)} draw calls a frame with the camera on`);
  assert.ok(perFrame <= kMaxDrawCalls, `${perFrame.toFixed(1)} draw calls a frame`);

  const live = await pixelsOf(page, await page.screenshot({path: path.join(shots, 'ar-live.png')}), points);
  const apart = live.map((colour, i) => Math.max(...colour.map((c, k) => Math.abs(c - still[i][k]))));
  const worst = apart.indexOf(Math.max(...apart));
  console.log(`     the controls at most ${apart[worst]} of 255 apart with the camera on and off`);
  assert.ok(apart[worst] <= 2, `${kControls[Math.floor(worst / 9)]} ${apart[worst]} of 255 apart: ` +
                               `${live[worst]} against ${still[worst]}`);
}
