import {loadGame} from '../helpers.mjs';

export const title = 'the screen is kept awake while the game shows';

export default async function ({context, url}) {
  const {log} = await loadGame(context, url);
  await log.waitFor((t) => t === 'wake lock: taken', 'the wake lock');
}
