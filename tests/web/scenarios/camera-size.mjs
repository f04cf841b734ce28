import assert from 'node:assert/strict';
import {openCamera, playing} from '../helpers.mjs';

export const title = 'the camera is asked for at a phone\'s 1280 x 720';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url, () => {
    const devices = navigator.mediaDevices;
    const real = devices.getUserMedia.bind(devices);
    window.wpCameraConstraints = [];
    devices.getUserMedia = (constraints) => {
      window.wpCameraConstraints.push(constraints);
      return real(constraints);
    };
  });
  const from = log.mark();
  await openCamera(page, log);
  await log.waitFor((t) => /^info: camera: live \d+x\d+$/.test(t), 'the live camera', from);
  const [asked] = await page.evaluate(() => window.wpCameraConstraints);
  assert.deepEqual(asked.video.width, {ideal: 1280});
  assert.deepEqual(asked.video.height, {ideal: 720});
  assert.equal(asked.video.facingMode, 'environment');
}
