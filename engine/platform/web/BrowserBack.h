#pragma once

namespace wp {

/// The browser's Back (its button, a phone's Back gesture) as a phone's Back key: the page keeps
/// one history entry of its own on top, so Back pops that entry instead of leaving the game, and
/// the game gets an SDLK_AC_BACK key press, as SDL gives for the Back button of an Android
/// phone. Where that Back went somewhere the entry is pushed again; where it did not (the
/// first screen, nothing open), the page goes back in the browser's history as a phone app's
/// Back at its root leaves the app.
class BrowserBack {
 public:
  /// Pushes the entry and starts listening; one for the page's life.
  BrowserBack();
  BrowserBack(const BrowserBack&) = delete;
  BrowserBack& operator=(const BrowserBack&) = delete;

  /// The game's answer to the last Back; one that did not come from the browser is no matter.
  static void Done(bool wentSomewhere);
};

}  // namespace wp
