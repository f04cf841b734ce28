#pragma once

#include <functional>

namespace wp {

/// The page going hidden (the tab left, the phone locked, another app in front) and coming back.
/// Hidden is the last moment a page is sure to run: whatever must last is saved then.
class PageLifecycle {
 public:
  /// Starts listening; the callbacks are kept for the page's life, one pair per page.
  PageLifecycle(std::function<void()> hidden, std::function<void()> visible);
  PageLifecycle(const PageLifecycle&) = delete;
  PageLifecycle& operator=(const PageLifecycle&) = delete;
  ~PageLifecycle();

  /// Tells the page that the game shows (the event "wanderpet:shown"), for what may wait until
  /// then.
  static void AnnounceShown();
};

}  // namespace wp
