import assert from 'node:assert/strict';
import {centresOf, drag, drawingStops, kExploreTutorial, kFirstFrame, kInfo, playing, tap, valuesWhere}
  from '../helpers.mjs';

export const title = 'the browser\'s Back closes the panels on top, then goes back a screen, and stays in the game';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  await drawingStops(page);  // the welcome gone
  let from = log.mark();
  await drag(page, {x: 0.8, y: 0.4}, {x: 0.2, y: 0.4});
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3 && v[kExploreTutorial], 'the explore screen', from);
  const [info] = centresOf(['UI/Menu/InfoButton']);
  const before = log.lines.filter((l) => kFirstFrame.test(l.text)).length;
  from = log.mark();
  await tap(page, info);
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 4 && v[kInfo], 'the info screen', from);
  from = log.mark();
  await page.goBack();  // Info's close returns to explore, as its own button does
  // Explore's tutorial, hidden under Info, is back with its screen, on top: closed first.
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3 && !v[kInfo] && v[kExploreTutorial], 'Info closed',
                    from);
  from = log.mark();
  await page.goBack();
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 3 && !v[kExploreTutorial], 'the tutorial closed', from);
  from = log.mark();
  await page.goBack();  // nothing open: the game's Back, to home
  await valuesWhere(log, (v) => v['GameLogic.gameState'] === 0, 'the home screen', from);
  assert.equal(page.url(), url);
  assert.equal(log.lines.filter((l) => kFirstFrame.test(l.text)).length, before, 'the page was loaded again');
}
