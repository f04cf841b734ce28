import {playing, walkAndSave} from '../helpers.mjs';

export const title = 'once there is progress saved, the page asks the browser to keep its storage';

export default async function ({context, url}) {
  const game = await playing(context, url);
  await walkAndSave(game);
  // The browser may say no: asked is what counts.
  await game.log.waitFor((t) => /^storage: (kept for good|may be cleared when space runs low)$/.test(t), 'persist asked', 0);
}
