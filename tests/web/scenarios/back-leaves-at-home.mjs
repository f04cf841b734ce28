import {drawingStops, kPatienceMs, playing} from '../helpers.mjs';

export const title = 'Back at home with nowhere to go back to leaves the page';

export default async function ({context, url}) {
  const {page, log} = await playing(context, url);
  await drawingStops(page);
  const from = log.mark();
  await page.goBack();
  await log.waitFor((t) => t === 'back: nothing to go back to in the game; leaving the page', 'Back leaving', from);
  await page.waitForFunction(() => location.href === 'about:blank', {timeout: kPatienceMs});
}
