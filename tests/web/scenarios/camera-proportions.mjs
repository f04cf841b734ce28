import assert from 'node:assert/strict';
import path from 'node:path';
import {discRadii, eventually, openCamera, playing} from '../helpers.mjs';

export const title = 'the camera fills the view with its proportions kept';

export default async function ({context, url, shots}) {
  const {page, log} = await playing(context, url);
  const from = log.mark();
  await openCamera(page, log);
  await log.waitFor((t) => /^info: camera: live/.test(t), 'the live camera', from);
  // Chromium's fake camera shows a disc (a turning wedge cut from it) in the middle of its
  // 4:3 picture; stretched over the 9:16 view it would be twice as tall as wide. The wedge
  // and the trash may hide an edge for a moment.
  await eventually('a round disc', async () => {
    const shot = await page.screenshot({path: path.join(shots, 'ar.png')});
    const {across, down} = await discRadii(page, shot);
    assert.ok(across > 100 && Math.abs(down / across - 1) < 0.08, `the disc ${across} px across, ${down} down`);
  });
}
