import assert from 'node:assert/strict';
import path from 'node:path';
import {centresOf, eventually, openCamera, pixelsOf, playing, pointAt, tap} from '../helpers.mjs';

export const title = 'a refused camera is told on the AR screen, and "Try again" asks again';

const [kLine, kTryAgain] = centresOf(['UI/ARScreen/CameraLine', 'UI/ARScreen/TryAgain']);

export default async function ({context, url, shots}) {
  // A visitor who says no, each time the page asks.
  const {page, log} = await playing(context, url, () => {
    window.wpCameraRefusals = 0;
    navigator.mediaDevices.getUserMedia = () => {
      window.wpCameraRefusals += 1;
      return Promise.reject(new DOMException('Permission denied', 'NotAllowedError'));
    };
  });
  await openCamera(page, log);
  await log.waitFor((t) => t === 'warning: camera: none, showing the test pattern', 'the fallback');
  // The line's dark pill over the picture, left of its text, and the green "Try again".
  const size = await page.evaluate(() => [innerWidth, innerHeight]);
  const onPage = async (x, y) => {
    const at = await pointAt(page, {x: x / 1080, y: y / 1920});
    return [at.x / size[0], at.y / size[1]];
  };
  const points = [await onPage(60, kLine.y), await onPage(kTryAgain.x, kTryAgain.y - 50)];
  await eventually('the line and Try again', async () => {
    const shot = await page.screenshot({path: path.join(shots, 'ar-no-camera.png')});
    const [pill, button] = await pixelsOf(page, shot, points);
    assert.ok(pill.every((v) => v < 110), `the line's pill is ${pill}`);
    assert.ok(button[1] > button[0] && button[1] > button[2], `Try again is ${button}`);
  });
  assert.equal(await page.evaluate(() => window.wpCameraRefusals), 1);
  const from = log.mark();
  await tap(page, kTryAgain);
  await log.waitFor((t) => t === 'warning: camera: none, showing the test pattern', 'asked again',
                    from);
  assert.equal(await page.evaluate(() => window.wpCameraRefusals), 2);
}
