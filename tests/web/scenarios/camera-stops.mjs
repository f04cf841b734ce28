import assert from 'node:assert/strict';
import {cameraTracks, drag, kArExit, kArStart, openCamera, playing, tap, valuesWhere} from '../helpers.mjs';

export const title = 'every camera track ends when the view goes off, and when the screen leaves AR';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  let from = log.mark();
  await openCamera(page, log);
  await log.waitFor((t) => /^info: camera: live/.test(t), 'the live camera', from);
  from = log.mark();
  await tap(page, kArExit);
  await log.waitFor((t) => t === 'camera: stopped', 'the camera stopped by its button', from);
  assert.ok((await cameraTracks(page)).flat().every((t) => t === 'ended'));
  from = log.mark();
  await tap(page, kArStart);
  await log.waitFor((t) => /^info: camera: live/.test(t), 'the camera again', from);
  from = log.mark();
  await drag(page, {x: 0.8, y: 0.4}, {x: 0.2, y: 0.4});
  await valuesWhere(log, (v) => v['GameLogic.gameState'] !== 2, 'another screen', from);
  await log.waitFor((t) => t === 'camera: stopped', 'the camera stopped off the AR screen', from);
  const tracks = (await cameraTracks(page)).flat();
  assert.equal(tracks.length, 2);
  assert.ok(tracks.every((t) => t === 'ended'), tracks.join());
}
