import assert from 'node:assert/strict';
import {accessibilityFaults, buttonsHeard, centresOf, drawingStops, eventually, kInfo, playing, pressByName,
        valuesWhere} from '../helpers.mjs';

export const title = 'every control on screen is a named button a screen reader reaches and presses; axe finds nothing on home, steps, AR and info';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  await drawingStops(page);  // the welcome gone
  const menu = ['Home', 'Back', 'Skins', 'Info'];
  const nav = ['Previous page', 'Steps', 'Clean up', 'Explore', 'Next page'];
  await eventually('the home screen\'s buttons', async () => assert.deepEqual(await buttonsHeard(page), [...menu, ...nav]));
  // Each over its control as drawn: Steps's button where the desktop build puts the button.
  const [steps] = centresOf(['UI/Nav/StepsButton']);
  const canvas = await (await page.$('#canvas')).boundingBox();
  const box = await (await page.$('aria/Steps[role="button"]')).boundingBox();
  assert.ok(Math.abs(box.x + box.width / 2 - (canvas.x + steps.x / 1080 * canvas.width)) < 4 &&
            Math.abs(box.y + box.height / 2 - (canvas.y + steps.y / 1920 * canvas.height)) < 4,
            `Steps's button at ${JSON.stringify(box)}`);
  assert.deepEqual(await accessibilityFaults(page), [], 'home');
  // Tab goes from the game to its first control, and on through them.
  await page.$eval('#canvas', (c) => c.focus());
  const focused = [];
  for (let i = 0; i < 2; ++i) {
    await page.keyboard.press('Tab');
    focused.push(await page.evaluate(() => document.activeElement.getAttribute('aria-label')));
  }
  assert.deepEqual(focused, ['Home', 'Back']);

  let from = log.mark();
  await pressByName(page, 'Steps');
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 1, 'the steps screen', from);
  await eventually('the steps tutorial\'s button', async () => assert.ok((await buttonsHeard(page)).includes('Got it')));
  // The screen's words are told politely: the tutorial's text among them.
  assert.match(await page.$eval('#said', (region) => region.textContent), /Walk with your phone/);
  assert.deepEqual(await accessibilityFaults(page), [], 'steps');
  await pressByName(page, 'Got it');
  const card = ['Go for a walk', 'Lower the goal', 'Raise the goal'];
  await eventually('the steps tutorial closed', async () => assert.deepEqual(await buttonsHeard(page), [...menu, ...card, ...nav]));

  from = log.mark();
  await pressByName(page, 'Clean up');
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 2, 'the AR screen', from);
  await eventually('the AR tutorial\'s button', async () => assert.ok((await buttonsHeard(page)).includes('Got it')));
  await pressByName(page, 'Got it');
  await eventually('the AR screen\'s buttons', async () =>
    assert.deepEqual(await buttonsHeard(page), [...menu, 'Start camera', ...nav]));
  assert.deepEqual(await accessibilityFaults(page), [], 'AR');

  from = log.mark();
  await pressByName(page, 'Info');
  await valuesWhere(log, (v) => v[kInfo] === true, 'the info screen', from);
  await eventually('the info screen\'s buttons', async () =>
    assert.ok((await buttonsHeard(page)).includes('How to play')));
  assert.deepEqual(await accessibilityFaults(page), [], 'info');
}
