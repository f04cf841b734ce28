#pragma once

#include "engine/core/Assets.h"
#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/TestPatternCameraFeed.h"

namespace wp {

/// The phone's back camera through getUserMedia. The camera runs only while its image is on
/// screen and the page is visible: it is asked for when the drawn frame first shows the texture
/// (so the browser asks the player then, not at the game's start), and every track is stopped
/// when a frame no longer shows it or the page is hidden; it comes back when both hold again.
/// Its frames go from the browser's video element straight into the drawer's GPU texture (the
/// texture's TextureSource), never through the program's memory or the JS heap.
///
/// While the browser is asking, and for good when there is no camera or the player refuses,
/// the texture shows the test pattern, as on the desktop.
class BrowserCameraFeed final : public CameraFeed {
 public:
  /// `log` must outlive the feed.
  explicit BrowserCameraFeed(const Log& log) : log_(&log) {}

  /// Sets the feed running; the camera itself waits until its image is shown.
  void Play() override { playing_ = true; }
  /// Stops every track at once, whatever the next drawn frame shows.
  void Stop() override;
  [[nodiscard]] bool isPlaying() const override { return playing_; }
  /// The test pattern stands in once the camera is missing or refused.
  [[nodiscard]] CameraPicture picture() const override;
  /// Forgets the refusal, so that the next frame that shows the image asks the browser again.
  void TryAgain() override;
  /// Opens or stops the camera as the last drawn frame says, and takes a new frame if one came.
  void Pull() override;

  /// Stops the page's camera until a feed opens it again (the game handed to another tab).
  static void StopTracks();

 private:
  /// The video element's newest frame, written into the drawer's texture.
  class VideoSource final : public TextureSource {
   public:
    void WriteIntoBoundTexture() const override;
  };

  /// Copies the fallback's newest image into texture().
  void PullTestPattern();

  const Log* log_;
  TestPatternCameraFeed testPattern_;
  VideoSource video_;
  bool playing_ = false;
  bool live_ = false;       ///< a frame of the camera has come: the last one shows meanwhile
  bool announced_ = false;  ///< the camera's being live is logged, since it last stopped
  bool reportedFailure_ = false;
};

}  // namespace wp
