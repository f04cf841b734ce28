import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {serve} from '../../../scripts/serve-web.mjs';
import {kFirstFrame, newGamePage, root, startGame} from '../helpers.mjs';

export const title = 'an installed copy plays offline, and a new build replaces it whole';
// Offline, the browser's check for a newer worker fails, and says so.
export const expectedErrors = [/^pageerror: Failed to update a ServiceWorker/];

export default async function ({context, site}) {
  // A copy of the build on a server of its own, which goes away and comes back with another build.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'wanderpet-site-'));
  for (const name of fs.readdirSync(site)) {
    if (fs.statSync(path.join(site, name)).isFile()) fs.copyFileSync(path.join(site, name), path.join(copy, name));
  }
  let own = await serve(copy);
  const port = own.address().port;
  const address = `http://127.0.0.1:${port}/`;
  const stop = () => new Promise((resolve) => {
    own.close(resolve);
    own.closeAllConnections();
  });
  try {
    const game = await newGamePage(context);
    let from = game.log.mark();
    await game.page.goto(address, {waitUntil: 'load'});
    await game.log.waitFor((t) => t === 'offline: ready', 'the service worker ready', from);
    await stop();
    await startGame(game, address);
    const build = await game.page.evaluate(() => wpBuild);

    // The next build: another manifest, sealed anew, on the same address.
    fs.appendFileSync(path.join(copy, 'manifest.webmanifest'), '\n');
    const seal = spawnSync('node', [path.join(root, 'web/seal-build.mjs'), copy], {encoding: 'utf8'});
    assert.equal(seal.status, 0, seal.stderr);
    own = await serve(copy, {port});
    from = game.log.mark();
    await game.page.reload({waitUntil: 'load'});
    await game.log.waitFor((t) => kFirstFrame.test(t), 'the first frame of the new build', from);
    const loaded = await game.page.evaluate(() => ({
      build: wpBuild,
      asked: performance.getEntriesByType('resource').map((r) => r.name).filter((n) => n.includes('?v=')),
    }));
    assert.notEqual(loaded.build, build);
    assert.equal(loaded.asked.length, 3, loaded.asked.join(' '));
    for (const name of loaded.asked) assert.ok(name.endsWith(`?v=${loaded.build}`), `${name} of another build`);
    // Its worker takes over and keeps only the new build.
    await game.log.waitFor((t) => t === `offline: build ${loaded.build} kept`, 'the new worker', from);
    assert.deepEqual(await game.page.evaluate(() => caches.keys()), [`wanderpet-${loaded.build}`]);
  } finally {
    await stop();
    fs.rmSync(copy, {recursive: true, force: true});
  }
}
