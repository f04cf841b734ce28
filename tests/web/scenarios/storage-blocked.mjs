import {unkeptStorage} from '../helpers.mjs';

export const title = 'blocked storage: the game plays, says its progress is not kept, and the saved game stays';

export default async function ({context, url}) {
  // Site data blocked: IndexedDB refuses the page.
  await unkeptStorage(context, url, /blocks this site/, () => {
    IDBFactory.prototype.open = function () {
      const request = {error: new DOMException('The user denied permission to access the database.', 'UnknownError')};
      setTimeout(() => request.onerror?.({preventDefault() {}}));
      return request;
    };
  });
}
