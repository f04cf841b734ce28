#pragma once

#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/TestPatternCameraFeed.h"

namespace wp {

/// The phone's back camera through getUserMedia, copied into the texture at most once a frame.
/// Until the browser grants it, and for good when there is no camera or the player refuses, the
/// texture shows the test pattern, as on the desktop.
class BrowserCameraFeed final : public CameraFeed {
 public:
  /// The largest width copied from the camera; a phone's full image would cost every frame.
  static constexpr int kMaxWidth = 640;

  /// `log` must outlive the feed.
  explicit BrowserCameraFeed(const Log& log) : log_(&log) {}

  /// Asks the browser for the camera and starts the test pattern meanwhile.
  void Play() override;
  [[nodiscard]] bool isPlaying() const override { return playing_; }
  void Pull() override;

 private:
  /// Copies the fallback's newest image into texture().
  void PullTestPattern();

  const Log* log_;
  TestPatternCameraFeed testPattern_;
  bool playing_ = false;
  bool live_ = false;
  bool reportedFailure_ = false;
};

}  // namespace wp
