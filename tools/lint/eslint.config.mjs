// ESLint over the project's JavaScript, run from the repository by scripts/lint.sh.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  // A catch that only says what it does without the error is the common case in the page's glue.
  {rules: {'no-unused-vars': ['error', {caughtErrors: 'none'}]}},
  {
    // The halves of engine/platform/web in the page: emscripten's library files, whose functions
    // are copied into the page's script one by one, beside what emscripten itself defines.
    files: ['engine/platform/web/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser,
        mergeInto: 'readonly', LibraryManager: 'readonly', Module: 'readonly', FS: 'readonly',
        GLctx: 'readonly', HEAP32: 'readonly', HEAPF32: 'readonly', HEAPF64: 'readonly',
        UTF8ToString: 'readonly',
      },
    },
  },
  {
    files: ['web/sw.js'],
    languageOptions: {sourceType: 'script', globals: globals.serviceworker},
  },
  {
    files: ['web/*.mjs', 'scripts/*.mjs', 'tests/**/*.mjs', 'tools/**/*.mjs'],
    languageOptions: {sourceType: 'module', globals: globals.node},
  },
  {
    // Functions the browser tests hand to the page run there, with the game's globals.
    files: ['tests/web/**/*.mjs'],
    languageOptions: {globals: {...globals.browser, Module: 'readonly', wpBuild: 'readonly', axe: 'readonly'}},
  },
];
