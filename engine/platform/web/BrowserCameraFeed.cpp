/*
 * Each Pull opens or stops the page's camera by whether the texture was on screen, then publishes
 * either a video frame or the test pattern in that texture. The serial rises with each new image,
 * which is how drawers notice it. Nothing happens until Play.
 */
#include "engine/platform/web/BrowserCameraFeed.h"

#include <string>

// In BrowserCameraFeed.js, linked as a --js-library.
extern "C" {
void wp_camera_prepare();
void wp_camera_open();
void wp_camera_stop();
// 0 closed, 1 asking, 2 live, 3 failed.
int wp_camera_state();
// The size of a frame that came since the last call (0 when none has).
int wp_camera_new_frame(int* size);
void wp_camera_write_into_bound_texture();
void wp_camera_forget_failure();
}

namespace wp {

void BrowserCameraFeed::Pull() {
  if (!playing_) return;
  wp_camera_prepare();
  Texture& image = *texture();
  if (image.onScreen) {
    wp_camera_open();
  } else {
    wp_camera_stop();
  }
  const int state = wp_camera_state();
  // The flag keeps the warning to one for each failure; TryAgain clears it.
  if (state == 3 && !reportedFailure_) {
    reportedFailure_ = true;
    log_->Warning("camera: none, showing the test pattern");
  }
  // Once a camera frame has come, asking again keeps that last frame instead of going back to the
  // pattern.
  if (state == 3 || (state == 1 && !live_)) {
    PullTestPattern();
    return;
  }
  if (state != 2) announced_ = false;
  int size[2] = {0, 0};
  // Without a new frame the serial stays, so an unchanged image does not count as a change.
  if (state != 2 || wp_camera_new_frame(size) == 0) return;
  if (!announced_ || image.width != size[0] || image.height != size[1]) {
    log_->Info("camera: live " + std::to_string(size[0]) + "x" + std::to_string(size[1]));
  }
  live_ = true;
  announced_ = true;
  image.width = size[0];
  image.height = size[1];
  image.source = &video_;
  ++image.serial;
}

void BrowserCameraFeed::Stop() {
  playing_ = false;
  wp_camera_stop();
}

CameraPicture BrowserCameraFeed::picture() const {
  return reportedFailure_ ? CameraPicture::kStandIn : CameraPicture::kCamera;
}

void BrowserCameraFeed::TryAgain() {
  if (!reportedFailure_) return;
  reportedFailure_ = false;
  wp_camera_forget_failure();
}

void BrowserCameraFeed::PullTestPattern() {
  if (!testPattern_.isPlaying()) testPattern_.Play();
  testPattern_.Pull();
  const Texture& pattern = *testPattern_.texture();
  Texture& image = *texture();
  image.width = pattern.width;
  image.height = pattern.height;
  image.rgba = pattern.rgba;
  // The pattern's pixels are in rgba, so a video source left from before must go.
  image.source = nullptr;
  ++image.serial;
}

void BrowserCameraFeed::StopTracks() {
  wp_camera_stop();
}

void BrowserCameraFeed::VideoSource::WriteIntoBoundTexture() const {
  wp_camera_write_into_bound_texture();
}

}  // namespace wp
