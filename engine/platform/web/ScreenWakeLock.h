#pragma once

namespace wp {

/// Keeps the phone's screen on while the game shows, so a walk with the page open goes on
/// counting when the phone would dim. The browser lets go of it when the page is hidden; the
/// game takes it again when it shows.
class ScreenWakeLock {
 public:
  /// Asks for the lock (Screen Wake Lock API); a browser without it, or one that refuses, is
  /// told on the console once, and the screen dims as the phone's settings say.
  static void Take();
  static void Release();
};

}  // namespace wp
