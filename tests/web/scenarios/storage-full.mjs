import assert from 'node:assert/strict';
import {kPatienceMs, kShortWalkSeconds, markConsole, noticeOf, playing, sendWalk, stepsAfterLoad, valuesAt,
  walkAndSave} from '../helpers.mjs';

export const title = 'a full storage is told, tried again, and loses nothing';

export default async function ({context, url}) {
  // A full storage as the browser shows it: every write's transaction aborts with
  // QuotaExceededError at its commit. (Chromium's own quota override reaches only an origin
  // that has not written yet.)
  const game = await playing(context, url, () => {
    window.wpStorageFull = false;
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
      const t = transaction.call(this, names, mode, ...rest);
      if (mode === 'readwrite' && window.wpStorageFull) {
        Object.defineProperty(t, 'error', {value: new DOMException('Quota exceeded', 'QuotaExceededError')});
        queueMicrotask(() => t.abort());
      }
      return t;
    };
  });
  const before = await walkAndSave(game);
  await game.page.evaluate(() => (window.wpStorageFull = true));
  const from = game.log.mark();
  await sendWalk(game.page, 100, kShortWalkSeconds);
  await game.log.waitFor((t) => t === 'storage: cannot write the saved game: QuotaExceededError',
                         'the failed write', from);
  assert.match(await noticeOf(game.page), /full/);
  const freed = game.log.mark();
  await game.page.evaluate(() => (window.wpStorageFull = false));
  await game.log.waitFor((t) => t === 'storage: saved again', 'the write tried again', freed);
  assert.equal(await noticeOf(game.page), null);
  // That write may hold steps the store had on file then: the newest go when the page is
  // hidden, as when the player leaves, and the paused game counts no more.
  const other = await context.newPage();
  await game.page.waitForFunction(() => document.visibilityState === 'hidden' && !Module.wpStorage.busy &&
                                         !Module.wpStorage.again, {polling: 100, timeout: kPatienceMs});
  await markConsole(game.page, game.log, 'test: the page is hidden');
  const newest = valuesAt(game.log)['GameLogic.Steps'];
  assert.ok(newest > before, `${newest} steps, ${before} saved before the storage was full`);
  await other.close();
  await game.page.bringToFront();
  assert.equal(await stepsAfterLoad(game, () => game.page.reload({waitUntil: 'load'})), newest);
}
