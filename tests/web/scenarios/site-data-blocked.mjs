import assert from 'node:assert/strict';
import path from 'node:path';
import {elsewhereOf, kShortWalkSeconds, newGamePage, noticeOf, sendWalk, startGame, valuesWhere} from '../helpers.mjs';

export const title = 'with site data blocked the game plays on a small phone, says it cannot save, and covers nothing';

export default async function ({context, url, shots}) {
  // What a browser set to block site data does: the tab lock and sessionStorage refuse with a
  // SecurityError, IndexedDB will not open.
  const game = await newGamePage(context, () => {
    const denied = () => new DOMException('Access is denied for this document.', 'SecurityError');
    navigator.locks.request = () => Promise.reject(denied());
    Object.defineProperty(window, 'sessionStorage', {get() { throw denied(); }});
    IDBFactory.prototype.open = function () { throw denied(); };
  });
  await game.page.setViewport({width: 360, height: 640});
  const from = game.log.mark();
  await startGame(game, url);
  assert.match(await noticeOf(game.page), /blocks this site/);
  assert.equal(await elsewhereOf(game.page), null, 'told it plays in another tab');
  const [notice, canvas] = await Promise.all(['#notice', '#canvas'].map(async (s) => (await game.page.$(s)).boundingBox()));
  assert.ok(notice.y + notice.height <= canvas.y, `the notice ${JSON.stringify(notice)} over the game ${JSON.stringify(canvas)}`);
  await game.page.screenshot({path: path.join(shots, 'site-data-blocked.png')});
  await sendWalk(game.page, 150, kShortWalkSeconds);
  await valuesWhere(game.log, (v) => v['GameLogic.Steps'] > 0, 'steps counted', from);
}
