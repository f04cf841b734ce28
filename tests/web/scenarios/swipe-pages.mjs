import assert from 'node:assert/strict';
import {drag, drawCalls, drawingStops, playing, valuesWhere} from '../helpers.mjs';

export const title = 'a swipe pages, drawn as it glides';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  await drawingStops(page);  // the welcome gone
  const from = log.mark();
  const before = await drawCalls(page);
  await drag(page, {x: 0.8, y: 0.4}, {x: 0.2, y: 0.4});
  await log.waitFor((t) => t === 'info: Left', 'the page to the left', from);
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3, 'the explore screen', from);
  const drawn = (await drawCalls(page)) - before + await drawingStops(page);
  console.log(`     ${drawn} draw calls for the glide to the explore screen`);
  assert.ok(drawn > 100, `${drawn} draw calls`);
}
