import assert from 'node:assert/strict';
import {newGamePage, noticeOf, playing, stepsAfterLoad, walkAndSave} from '../helpers.mjs';

export const title = 'odd records and a database of another build are read past: the saved game loads and saves on';

/** Runs `change(db)` in the page on the game's database, at `version` (its own when 0) with
 * `upgrade(db)` in its upgrade. */
function onDatabase(page, version, upgrade, change) {
  return page.evaluate(
    (version, upgrade, change) =>
      new Promise((done, failed) => {
        Module.wpStorage.db?.close();
        const request = version ? indexedDB.open('/wanderpet', version) : indexedDB.open('/wanderpet');
        request.onupgradeneeded = () => new Function('db', upgrade)(request.result);
        request.onsuccess = () => {
          const db = request.result;
          Promise.resolve(new Function('db', change)(db)).then(() => (db.close(), done()), failed);
        };
        request.onerror = () => failed(String(request.error));
      }),
    version, upgrade, change);
}

const kOddRecords = `return new Promise((done, failed) => {
  const t = db.transaction('FILE_DATA', 'readwrite');
  const s = t.objectStore('FILE_DATA');
  s.put(null, '/wanderpet/null.json');
  s.put({timestamp: new Date(), mode: 33206, contents: 42}, '/wanderpet/number.json');
  s.put({timestamp: new Date(), mode: 33206, contents: new Uint8Array([1])}, '/wanderpet/sub/folder.json');
  s.put({timestamp: new Date(), mode: 33206, contents: 'another program'}, '/elsewhere/x');
  t.oncomplete = () => done();
  t.onerror = () => failed(String(t.error));
});`;

async function loadsWith(context, url, saved, told) {
  const game = await newGamePage(context);
  const from = game.log.mark();
  assert.equal(await stepsAfterLoad(game, () => game.page.goto(url, {waitUntil: 'load'})), saved);
  for (const line of told) await game.log.waitFor((t) => line.test(t), String(line), from);
  assert.equal(await noticeOf(game.page), null);
  return game;
}

export default async function ({context, url}) {
  const first = await playing(context, url);
  const saved = await walkAndSave(first);
  // A record whose value is null made the read throw ("blocked", never saved again); one whose
  // contents are neither text nor bytes, or whose key names a subfolder, left the page blank.
  await onDatabase(first.page, 0, '', kOddRecords);
  await first.page.close();
  const second = await loadsWith(context, url, saved, [
    /^storage: left out the saved record "\/wanderpet\/null.json" \(its contents/,
    /^storage: left out the saved record "\/wanderpet\/number.json" \(its contents/,
    /^storage: left out the saved record "\/wanderpet\/sub\/folder.json" \(not a file/]);
  // A database a newer build has opened since: ours at its version, read as it is.
  await onDatabase(second.page, 99, '', '');
  await second.page.close();
  const third = await loadsWith(context, url, saved, []);
  // One that holds no store of ours: one is made beside the rest, which stays, and saves go on.
  await onDatabase(third.page, 100, "db.deleteObjectStore('FILE_DATA'); db.createObjectStore('theirs');", '');
  await third.page.close();
  const fourth = await loadsWith(context, url, 0, [/^storage: the database \/wanderpet \(version 100\) holds no/]);
  await fourth.page.close();
  const again = await playing(context, url);
  const later = await walkAndSave(again);
  assert.ok(later > 0);
  await again.page.close();
  await loadsWith(context, url, later, []);
}
