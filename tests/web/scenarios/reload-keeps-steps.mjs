import assert from 'node:assert/strict';
import {framesFor, kPatienceMs, kShortWalkSeconds, kStepBookingSeconds, kWatch, markConsole, playing,
  sendWalk, valuesAt, valuesWhere} from '../helpers.mjs';

export const title = 'after a reload the day\'s steps are still there';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  const mark = log.mark();
  await sendWalk(page, 10, kShortWalkSeconds);
  await valuesWhere(log, (v) => v['GameLogic.Steps'] > 0, 'a step', mark);
  await framesFor(page, kStepBookingSeconds);
  await markConsole(page, log, 'test: the walk is over');
  const walked = valuesAt(log)['GameLogic.Steps'];
  // The store writes within its autosave delay; going hidden saves at once, and the page
  // writes the saved game through to IndexedDB, which takes a moment of its own.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  // Hidden, the game steps no more: the steps it showed last are the ones it saved.
  await markConsole(page, log, 'test: the page is hidden');
  const saved = valuesAt(log)['GameLogic.Steps'];
  assert.ok(saved >= walked, `${saved} steps saved, ${walked} walked`);
  await page.waitForFunction(() => !Module.wpStorage.busy && !Module.wpStorage.again, {timeout: kPatienceMs});
  const from = log.mark();
  await page.reload({waitUntil: 'load'});
  await log.waitFor((t) => t.startsWith('info: watch: GameLogic.Steps = '), 'the steps after the reload', from);
  const steps = log.lines.slice(from).find((l) => l.text.startsWith('info: watch: GameLogic.Steps = '));
  assert.equal(JSON.parse(kWatch.exec(steps.text)[2]), saved);
}
