#pragma once

#include <functional>

namespace wp {

/// One tab plays at a time, so two never overwrite each other's saved game. The page takes the
/// browser's lock on the game (Web Locks) before it reads the saved game; a second tab finds it
/// taken and says so (#elsewhere, with "Play here"). "Play here" asks the playing tab to hand
/// over: that one saves, writes its storage through and lets go, and only then does the new tab
/// read the saved game and start. A tab that does not answer (frozen in the background, having
/// saved when it was hidden) has the lock taken from it after a few seconds; it writes nothing
/// from then on (Module.wpPlaying).
class SingleTab {
 public:
  /// Starts asking for the lock. `handOver` runs when another tab asks to play: it stops the
  /// game and starts writing what is unsaved; `idle` tells when that has landed, and the lock
  /// goes then. Both are kept for the page's life, one SingleTab per page.
  SingleTab(std::function<void()> handOver, std::function<bool()> idle);
  SingleTab(const SingleTab&) = delete;
  SingleTab& operator=(const SingleTab&) = delete;
  ~SingleTab();

  /// Whether this tab holds the lock and may play.
  [[nodiscard]] bool playing() const;
};

}  // namespace wp
