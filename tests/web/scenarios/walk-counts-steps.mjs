import assert from 'node:assert/strict';
import {framesFor, kStepBookingSeconds, kWalkSeconds, markConsole, playing, recordedWalk, sendWalk,
  stepsByTheRule, valuesAt} from '../helpers.mjs';

export const title = 'device motion of a recorded walk counts its steps';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  const walk = recordedWalk();
  const before = valuesAt(log)['GameLogic.Steps'];
  const seen = await sendWalk(page);
  const expected = stepsByTheRule(walk, seen);
  await framesFor(page, kStepBookingSeconds);
  await markConsole(page, log, 'test: the walk is over');
  const counted = valuesAt(log)['GameLogic.Steps'] - before;
  if (expected === null) {
    // Another detector than the change rule: about the 1.6 steps a second this walk has.
    console.log(`     ${counted} steps counted in ${seen.length} frames`);
    assert.ok(counted >= 0.5 * kWalkSeconds && counted <= 3 * kWalkSeconds, `${counted} counted`);
    return;
  }
  console.log(`     ${counted} steps counted in ${seen.length} frames, ${expected} by the detector's rule`);
  // Two steps either way: the first reading, and a frame whose readings came as it was drawn.
  assert.ok(Math.abs(counted - expected) <= 2, `${counted} counted, ${expected} by the rule`);
}
