import assert from 'node:assert/strict';
import {animationFrames, drawCalls, drawingStops, kQuietFrames, playing} from '../helpers.mjs';

export const title = 'a still home screen draws nothing';

export default async function ({context, url}) {
  const {page} = await playing(context, url);
  // The welcome's fade and the glides come to rest within a pixel; then not one draw call.
  await drawingStops(page);
  const before = await drawCalls(page);
  await animationFrames(page, kQuietFrames);
  const drawn = (await drawCalls(page)) - before;
  console.log(`     ${drawn} draw calls in ${kQuietFrames} frames of the home screen at rest`);
  assert.equal(drawn, 0);
}
