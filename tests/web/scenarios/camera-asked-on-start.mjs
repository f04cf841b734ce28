import assert from 'node:assert/strict';
import {cameraTracks, drag, kArStart, openCamera, playing, tap, valuesWhere} from '../helpers.mjs';

export const title = 'no camera is asked for before "Start camera"';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  let from = log.mark();
  await drag(page, {x: 0.8, y: 0.4}, {x: 0.2, y: 0.4});
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3, 'the explore screen', from);
  assert.deepEqual(await cameraTracks(page), [], 'asked on the splash, home or explore screen');
  await openCamera(page, log, false);
  assert.deepEqual(await cameraTracks(page), [], 'asked on the AR screen before its button');
  from = log.mark();
  await tap(page, kArStart);
  await log.waitFor((t) => /^info: camera: live \d+x\d+$/.test(t), 'the live camera', from);
  assert.deepEqual(await cameraTracks(page), [['live']]);
}
