import assert from 'node:assert/strict';
import {cameraTracks, openCamera, playing} from '../helpers.mjs';

export const title = 'hidden, the page stops the camera, sound and wake lock and saves; shown, all come back';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  let from = log.mark();
  await openCamera(page, log);
  await log.waitFor((t) => /^info: camera: live/.test(t), 'the live camera', from);
  await log.waitFor((t) => t === 'wake lock: taken', 'the wake lock', 0);
  from = log.mark();
  const other = await context.newPage();
  await other.bringToFront();  // the game's tab is hidden now
  await log.waitFor((t) => t === 'camera: stopped', 'the camera stopped', from);
  assert.deepEqual((await cameraTracks(page)).flat(), ['ended']);
  await log.waitFor((t) => t === 'wake lock: released', 'the wake lock let go', from);
  await log.waitFor((t) => t === 'sound: suspended', 'the sound suspended', from);
  await log.waitFor((t) => t === 'storage: saved', 'the store written through', from);
  const back = log.mark();
  await page.bringToFront();
  await other.close();
  await log.waitFor((t) => /^info: camera: live/.test(t), 'the camera back', back);
  await log.waitFor((t) => t === 'wake lock: taken', 'the wake lock taken again', back);
  await log.waitFor((t) => t === 'sound: resumed', 'the sound back', back);
  assert.deepEqual(await cameraTracks(page), [['ended'], ['live']]);
}
