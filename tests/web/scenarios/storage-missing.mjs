import {unkeptStorage} from '../helpers.mjs';

export const title = 'no IndexedDB: the game plays, says its progress is not kept, and the saved game stays';

export default async function ({context, url}) {
  await unkeptStorage(context, url, /keeps no saved games/, () => {
    Object.defineProperty(window, 'indexedDB', {value: undefined});
  });
}
