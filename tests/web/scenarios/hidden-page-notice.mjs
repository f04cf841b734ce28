import assert from 'node:assert/strict';
import {framesFor, markConsole, playing, sendWalk} from '../helpers.mjs';

export const title = 'back from over a minute hidden while counting, the page says once a day that steps count ' +
  'only while it is open';

const kTold = 'info: Back from hidden: steps count only while Wanderpet is open.';

/** Runs before the load: the page's clock can be moved on (window.wpAheadMs). */
function clockAhead() {
  const real = performance.now.bind(performance);
  window.wpAheadMs = 0;
  performance.now = () => real() + window.wpAheadMs;
}

/** Hides the page, moves its clock on `ms` and shows it again; whether the game said so. */
async function hiddenFor({page, log}, ms) {
  const from = log.mark();
  await page.evaluate((ahead) => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    window.wpAheadMs += ahead;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  }, ms);
  await framesFor(page, 0.3);
  await markConsole(page, log, 'test: shown again');
  return log.lines.slice(from).some((l) => l.text === kTold);
}

export default async function ({context, url}) {
  const game = await playing(context, url, clockAhead);
  assert.equal(await hiddenFor(game, 120000), false, 'no motion yet: nothing could have counted');
  await sendWalk(game.page, 10, 2);
  await framesFor(game.page, 0.5);
  assert.equal(await hiddenFor(game, 30000), false, 'half a minute hidden');
  assert.equal(await hiddenFor(game, 61000), true, 'over a minute hidden while counting');
  assert.equal(await hiddenFor(game, 61000), false, 'once a day');
}
