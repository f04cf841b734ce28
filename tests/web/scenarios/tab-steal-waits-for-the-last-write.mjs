import assert from 'node:assert/strict';
import {Console, kPatienceMs, kShortWalkSeconds, playing, sendWalk, stepsAfterLoad, valuesAt, valuesWhere,
  walkAndSave} from '../helpers.mjs';

export const title = 'a tab that takes the game from one that does not answer reads after that one\'s last write';

export default async function ({browser, context, url}) {
  const first = await playing(context, url);
  const saved = await walkAndSave(first);
  // The first tab's next write stays in flight: it waits behind a hold of the saving lock.
  await first.page.evaluate(() => {
    navigator.locks.request('wanderpet-saving', () => new Promise((done) => (window.releaseSaving = done)));
  });
  const mark = first.log.mark();
  await sendWalk(first.page, 60, kShortWalkSeconds);
  await valuesWhere(first.log, (v) => v['GameLogic.Steps'] > saved, 'more steps', mark);
  const newest = valuesAt(first.log)['GameLogic.Steps'];
  await first.page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await first.page.waitForFunction(() => Module.wpStorage.busy, {timeout: kPatienceMs});

  // The second tab's request to hand over never arrives, as from a tab frozen in the background.
  const {targetId} = await (await browser.target().createCDPSession()).send('Target.createTarget', {
    url: 'about:blank', newWindow: true, browserContextId: context.id});
  const second = await (await browser.waitForTarget((t) => t._targetId === targetId)).page();
  await second.setViewport({width: 540, height: 960});
  await second.evaluateOnNewDocument(() => {
    BroadcastChannel.prototype.postMessage = function () {};
  });
  const log = new Console(second);
  await second.goto(url, {waitUntil: 'load'});
  await log.waitFor((t) => t === 'tab: the game is open in another tab', 'the second tab waiting');
  const steps = await stepsAfterLoad({page: second, log}, async () => {
    await second.click('#elsewhere button');
    await log.waitFor((t) => t === 'tab: the other tab does not answer; taking the game', 'the steal');
    // The write in flight ends only now, after the steal: the second tab must wait for it.
    await new Promise((done) => setTimeout(done, 1000));
    await first.page.evaluate(() => window.releaseSaving());
  });
  assert.ok(steps >= newest, `${steps} steps read by the second tab, ${newest} written by the first`);
}
