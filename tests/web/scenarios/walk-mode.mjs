import assert from 'node:assert/strict';
import {centresOf, drag, drawingStops, framesFor, kStepBookingSeconds, markConsole, playing, pointAt, sendWalk, tap,
  valuesAt, valuesWhere} from '../helpers.mjs';

export const title = 'walk mode counts a walk of device motion, draws only its counts, ignores taps, ends by a hold';

const [kStepsButton, kStepTutorialClose, kWalkButton, kHandle, kArButton] = centresOf([
  'UI/Nav/StepsButton', 'UI/Tutorials/Step_Tutorial/CloseButton', 'UI/StepsScreen/WalkButton',
  'UI/WalkMode/Screen/Handle', 'UI/Nav/ARButton',
]);

/** Counts, on window.wpDrawnFrames, the animation frames that made a draw call, until stopped. */
function countDrawnFrames(page) {
  return page.evaluate(() => {
    window.wpDrawnFrames = 0;
    window.wpCountFrames = true;
    let last = window.wanderpetDrawCalls;
    const frame = () => {
      if (window.wanderpetDrawCalls !== last) ++window.wpDrawnFrames;
      last = window.wanderpetDrawCalls;
      if (window.wpCountFrames) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  let from = log.mark();
  await tap(page, kStepsButton);
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 1, 'the steps screen', from);
  await tap(page, kStepTutorialClose);
  await drawingStops(page);
  from = log.mark();
  await tap(page, kWalkButton);
  await valuesWhere(log, (v) => v['WalkMode.active'] === true, 'walk mode', from);
  await drawingStops(page);

  // A walk in the pocket: counted, and the screen drawn when the count changes, never between.
  const before = valuesAt(log)['GameLogic.Steps'];
  from = log.mark();
  await countDrawnFrames(page);
  await sendWalk(page);
  await framesFor(page, kStepBookingSeconds);
  await markConsole(page, log, 'test: the walk in walk mode is over');
  const drawnFrames = await page.evaluate(() => (window.wpCountFrames = false, window.wpDrawnFrames));
  const counts = log.lines.slice(from).filter((l) => l.text.startsWith('info: watch: GameLogic.Steps =')).length;
  const counted = valuesAt(log)['GameLogic.Steps'] - before;
  console.log(`     ${counted} steps counted in walk mode, the count shown ${counts} times, ${drawnFrames} frames drawn`);
  assert.ok(counted >= 10, `${counted} steps counted`);
  assert.ok(drawnFrames <= counts, `${drawnFrames} frames drawn for ${counts} counts`);

  // Taps and swipes where the game's controls are do nothing; a short touch on the handle neither.
  from = log.mark();
  await tap(page, kArButton);
  await drag(page, {x: 0.8, y: 0.5}, {x: 0.2, y: 0.5});
  await tap(page, kHandle);
  await framesFor(page, 0.5);
  await markConsole(page, log, 'test: taps in walk mode');
  assert.equal(valuesAt(log)['WalkMode.active'], true);
  assert.equal(valuesAt(log)['GameLogic.gameState'], 1);

  // A hold of the handle ends it, back on the steps card.
  from = log.mark();
  const at = await pointAt(page, {x: kHandle.x / 1080, y: kHandle.y / 1920});
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await valuesWhere(log, (v) => v['WalkMode.active'] === false, 'walk mode ended by the hold', from);
  await page.mouse.up();
  await framesFor(page, 0.5);
  await markConsole(page, log, 'test: the hold lifted');
  assert.equal(valuesAt(log)['GameLogic.gameState'], 1);
  assert.ok(log.lines.slice(from).some((l) => /^info: Walk mode: off, \d+ steps$/.test(l.text)));
}
