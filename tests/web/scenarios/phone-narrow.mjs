import assert from 'node:assert/strict';
import path from 'node:path';
import {centresOf, controlsOf, eventually, kFingerCssPixels, kNarrowPhone, kSplash, onPhone, pixelsOf,
  valuesWhere} from '../helpers.mjs';

export const title = 'on a phone 360 px wide every control is a finger wide';

export default async function ({context, url, shots}) {
  await onPhone(context, url, kNarrowPhone, null, async (phone, its) => {
    const box = await (await phone.$('#canvas')).boundingBox();
    assert.equal(box.width, kNarrowPhone.width, 'the game is as wide as the phone');
    const cssPerLogical = box.width / 1080;
    const controls = controlsOf();
    assert.ok(controls.length > 20, `${controls.length} controls`);
    const small = controls.filter((c) => Math.min(c.w, c.h) * cssPerLogical < kFingerCssPixels);
    assert.deepEqual(small.map((c) => `${c.path}: ${(c.w * cssPerLogical).toFixed(1)} × ` +
                                      `${(c.h * cssPerLogical).toFixed(1)} CSS px`), []);
    const smallest = Math.min(...controls.map((c) => Math.min(c.w, c.h))) * cssPerLogical;
    console.log(`     ${controls.length} controls, the smallest ${smallest.toFixed(1)} CSS px across`);
    await phone.screenshot({path: path.join(shots, 'phone-narrow.png')});
    // Past the splash and the welcome by finger, for the home screen at this size: where they
    // are on the game's screen of the canvas's shape.
    const [kStart, kWelcomeClose] = centresOf(['UI/Splash/StartButton', 'UI/Welcome/CloseButton'],
                                              `${box.width}x${box.height}`);
    const fingerAt = async (point) => {
      await phone.touchscreen.tap(box.x + point.x * cssPerLogical, box.y + point.y * cssPerLogical);
    };
    await fingerAt(kStart);
    await valuesWhere(its, (v) => v[kSplash] === false, 'the splash hidden by a finger', 0);
    await fingerAt(kWelcomeClose);
    await eventually('the welcome closed by a finger', async () => {
      const shot = await phone.screenshot({path: path.join(shots, 'phone-narrow-home.png')});
      // The middle of the screen is no longer the welcome panel's cream.
      const [[r, g, b]] = await pixelsOf(phone, shot, [[0.5, 0.5]]);
      assert.ok(!(r > 240 && g > 235 && b > 220), `the middle of the screen is ${[r, g, b]}`);
    });
  });
}
