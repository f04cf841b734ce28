import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {desktop, eventually, kSplash, kStart, kWelcomeClose, loadGame, pixelsOf, root, tap,
  valuesWhere} from '../helpers.mjs';

export const title = 'the home screen looks as the desktop draws it';

// How far apart (mean of 0..255 channels) the page's home screen and the desktop's may be.
const kMaxHomeDifference = 6;

export default async function ({context, url, shots}) {
  assert.ok(fs.existsSync(desktop), `no desktop build at ${desktop} (set WANDERPET)`);
  const {page, log} = await loadGame(context, url);
  await tap(page, kStart);
  await valuesWhere(log, (v) => v[kSplash] === false, 'the splash hidden', 0);
  const script = path.join(shots, 'home-desktop.jsonl');
  // The same two presses as the page's: the start button, then the welcome's close button.
  fs.writeFileSync(script, '{"call": "Button_Functions.Splashscreen_Button", "frames": 30}\n' +
                           '{"click": "CloseButtonTutorial", "frames": 60}\n');
  const drawn = path.join(shots, 'home-desktop.png');
  const run = spawnSync(desktop, ['sim', '--script', script, '--render', drawn, '--render-size', '540x960'],
                        {encoding: 'utf8', cwd: root});
  assert.equal(run.status, 0, `wanderpet sim: ${run.stderr}`);
  const grid = [];
  for (let y = 0.025; y < 1; y += 0.05) for (let x = 0.025; x < 1; x += 0.05) grid.push([x, y]);
  const native = await pixelsOf(page, fs.readFileSync(drawn), grid);

  await tap(page, kWelcomeClose);
  // The welcome fades out, the clouds drift and the renderers round differently: alike on
  // average once the fade is over, not to the pixel.
  const difference = await eventually('the home screen as the desktop draws it', async () => {
    const web = await pixelsOf(page, await page.screenshot({path: path.join(shots, 'home.png')}), grid);
    let sum = 0;
    web.forEach((colour, i) => colour.forEach((c, k) => (sum += Math.abs(c - native[i][k]))));
    sum /= web.length * 3;
    assert.ok(sum < kMaxHomeDifference, `${sum.toFixed(1)} of 255 apart on average`);
    return sum;
  });
  console.log(`     ${difference.toFixed(1)} of 255 apart on average`);
}
