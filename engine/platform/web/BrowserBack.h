#pragma once

namespace wp {

/// The browser's Back (its button, a phone's Back gesture) as a phone's Back key: the page keeps
/// one history entry of its own on top, so Back pops that entry instead of leaving the game; it
/// is pushed again at once, and the game gets an SDLK_AC_BACK key press, as SDL gives for the
/// Back button of an Android phone.
class BrowserBack {
 public:
  /// Pushes the entry and starts listening; one for the page's life.
  BrowserBack();
  BrowserBack(const BrowserBack&) = delete;
  BrowserBack& operator=(const BrowserBack&) = delete;
};

}  // namespace wp
