import assert from 'node:assert/strict';
import {Console, elsewhereOf, kFirstFrame, kShortWalkSeconds, playing, sendWalk, stepsAfterLoad, valuesAt,
  valuesWhere, walkAndSave} from '../helpers.mjs';

export const title = 'a second tab waits, takes over when asked, and nothing is lost';

export default async function ({browser, context, url}) {
  const first = await playing(context, url);
  const saved = await walkAndSave(first);
  // The second tab in a window of its own, so both show at once.
  const {targetId} = await (await browser.target().createCDPSession()).send('Target.createTarget', {
    url: 'about:blank', newWindow: true, browserContextId: context.id});
  const second = await (await browser.waitForTarget((t) => t._targetId === targetId)).page();
  await second.setViewport({width: 540, height: 960});
  const secondLog = new Console(second);
  const other = {page: second, log: secondLog};
  await second.goto(url, {waitUntil: 'load'});
  await secondLog.waitFor((t) => t === 'tab: the game is open in another tab', 'the second tab waiting');
  assert.match(await elsewhereOf(second), /open in another tab/);
  // The first plays on, its newest steps not yet written when the second asks.
  const mark = first.log.mark();
  await sendWalk(first.page, 60, kShortWalkSeconds);
  await valuesWhere(first.log, (v) => v['GameLogic.Steps'] > saved, 'more steps', mark);
  const newest = valuesAt(first.log)['GameLogic.Steps'];
  const steps = await stepsAfterLoad(other, () => second.click('#elsewhere button'));
  await first.log.waitFor((t) => t === 'tab: the game went to another tab', 'the first tab letting go');
  assert.match(await elsewhereOf(first.page), /now open in another tab/);
  assert.ok(steps >= newest, `${steps} steps in the second tab, ${newest} in the first`);
  await secondLog.waitFor((t) => kFirstFrame.test(t), 'the second tab\'s first frame');
  // And back: the first starts again from what the second saved.
  const later = await walkAndSave(other);
  const back = await stepsAfterLoad(first, () => first.page.click('#elsewhere button'));
  await secondLog.waitFor((t) => t === 'tab: the game went to another tab', 'the second tab letting go');
  assert.ok(back >= later, `${back} steps back in the first tab, ${later} saved by the second`);
}
