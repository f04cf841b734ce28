import {kSplash, kStart, loadGame, tap, valuesWhere} from '../helpers.mjs';

export const title = 'a tap starts the game';

export default async function ({context, url}) {
  const {page, log} = await loadGame(context, url);
  const from = log.mark();
  await tap(page, kStart);
  await valuesWhere(log, (v) => v[kSplash] === false, 'the splash hidden', from);
}
