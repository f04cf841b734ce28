import assert from 'node:assert/strict';
import {centresOf, kFirstFrame, kWatch, playing, saveAsHidden, tap, valuesWhere, walkAndSave}
  from '../helpers.mjs';

export const title = 'after a reload the skin, the stats and the points are still there; three hours away ' +
  'drain the stats to a third';

const [kSkinsButton, kJeans, kCloseSkins] =
  centresOf(['UI/Menu/SkinsButton', 'UI/SkinsMenu/Skins/Jeans', 'UI/SkinsMenu/CloseSkins']);
const kJeansIndex = 2;
const kFloor = 33;

/** Runs before every load: the clock as far ahead as the test last asked. */
function clockAhead() {
  const hours = Number(sessionStorage.getItem('wpClockAheadHours') || 0);
  const real = Date.now.bind(Date);
  if (hours) Date.now = () => real() + hours * 3600 * 1000;
}

/** The watched values the page starts with after a reload with the clock `hours` ahead. */
async function reloadAhead({page, log}, hours) {
  await page.evaluate((h) => sessionStorage.setItem('wpClockAheadHours', String(h)), hours);
  const from = log.mark();
  await page.reload({waitUntil: 'load'});
  await log.waitFor((t) => kFirstFrame.test(t), 'the first frame after the reload', from);
  const values = {};
  for (const line of log.lines.slice(from)) {
    const m = kWatch.exec(line.text);
    if (m && !(m[1] in values)) values[m[1]] = JSON.parse(m[2]);
  }
  return values;
}

export default async function ({context, url}) {
  const game = await playing(context, url, clockAhead);
  const {page, log} = game;
  let mark = log.mark();
  await tap(page, kSkinsButton);
  await tap(page, kJeans);
  await valuesWhere(log, (v) => v['PlayerSkins.selectedSkin'] === kJeansIndex, 'the jeans skin', mark);
  await tap(page, kCloseSkins);
  mark = log.mark();
  await walkAndSave(game);  // each step is a discovery point
  const played = await valuesWhere(log, (v) => v['GameLogic.GPoints'] > 0, 'discovery points', mark);

  const kept = await reloadAhead(game, 0);
  assert.equal(kept['PlayerSkins.selectedSkin'], kJeansIndex);
  assert.equal(kept['GameLogic.GPoints'], played['GameLogic.GPoints']);
  assert.equal(kept['GameLogic.orange'], played['GameLogic.orange']);

  const away = await reloadAhead(game, 3);
  assert.equal(away['GameLogic.orange'], kFloor, 'three hours drain the stat to the floor');
  assert.equal(away['PlayerSkins.selectedSkin'], kJeansIndex);
  assert.equal(away['GameLogic.GPoints'], played['GameLogic.GPoints']);
  await saveAsHidden(game);
  const again = await reloadAhead(game, 3);
  assert.equal(again['GameLogic.orange'], kFloor, 'a drained stat is kept as it is');
}
