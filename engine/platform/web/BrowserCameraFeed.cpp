/*
 * Asks the browser for a camera and fills the feed's texture with its frames, or with a test
 * pattern while there are none. Play() starts the request, whose promise callbacks later change
 * the state on Module.wpCamera; Pull() reads that state and picks the source. A video frame takes
 * two calls, the size first so that the texture can be resized, then the pixels.
 */
#include "engine/platform/web/BrowserCameraFeed.h"

#include <emscripten.h>

#include <string>

namespace {

// clang-format off
// State on Module.wpCamera: 'asking', 'live' or 'failed', the video and a canvas to read it from.
EM_JS(void, wp_camera_open, (int maxWidth), {
  var cam = {state: 'asking', video: null, canvas: null, time: -1, maxWidth: maxWidth};
  Module.wpCamera = cam;
  if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
    cam.state = 'failed';
    console.log('camera: none in this browser');
    return;
  }
  navigator.mediaDevices.getUserMedia({video: {facingMode: 'environment'}, audio: false})
      .then(function(stream) {
        var video = document.createElement('video');
        video.muted = true;
        video.playsInline = true;
        video.srcObject = stream;
        cam.video = video;
        // Live only once playback has begun; a rejected play() ends in the same catch as a refused
        // permission.
        return video.play().then(function() { cam.state = 'live'; });
      })
      .catch(function(error) {
        cam.state = 'failed';
        console.log('camera: ' + (error && error.name ? error.name : error));
      });
});

// Gives 0 while asking or before any request, 1 when live, 2 when failed.
EM_JS(int, wp_camera_state, (), {
  var cam = Module.wpCamera;
  return !cam ? 0 : cam.state === 'live' ? 1 : cam.state === 'failed' ? 2 : 0;
});

// The size of a new frame to copy (0 when none has come since the last copy).
EM_JS(int, wp_camera_frame_size, (int* size), {
  var cam = Module.wpCamera;
  var video = cam && cam.video;
  if (!video || video.readyState < 2 || !video.videoWidth || video.currentTime === cam.time)
    return 0;
  var scale = Math.min(1, cam.maxWidth / video.videoWidth);
  HEAP32[size >> 2] = Math.max(1, Math.round(video.videoWidth * scale));
  HEAP32[(size >> 2) + 1] = Math.max(1, Math.round(video.videoHeight * scale));
  return 1;
});

// Needs a buffer of width * height * 4 bytes at rgba. Storing currentTime marks the frame as
// taken, so wp_camera_frame_size returns 0 until the video moves on.
EM_JS(void, wp_camera_copy, (unsigned char* rgba, int width, int height), {
  var cam = Module.wpCamera;
  if (!cam.canvas) cam.canvas = document.createElement('canvas');
  var canvas = cam.canvas;
  if (canvas.width !== width || canvas.height !== height) {
    // Setting either dimension clears a canvas, so it is done only on a change.
    canvas.width = width;
    canvas.height = height;
  }
  var context = canvas.getContext('2d', {willReadFrequently: true});
  context.drawImage(cam.video, 0, 0, width, height);
  HEAPU8.set(context.getImageData(0, 0, width, height).data, rgba);
  cam.time = cam.video.currentTime;
});
// clang-format on

}  // namespace

namespace wp {

void BrowserCameraFeed::Play() {
  if (playing_) return;
  playing_ = true;
  testPattern_.Play();
  wp_camera_open(kMaxWidth);
}

void BrowserCameraFeed::Pull() {
  if (!playing_) return;
  const int state = wp_camera_state();
  // The failed state lasts while Pull() keeps being called, so the flag holds the warning to one.
  if (state == 2 && !reportedFailure_) {
    reportedFailure_ = true;
    log_->Warning("camera: none, showing the test pattern");
  }
  if (state != 1) {
    PullTestPattern();
    return;
  }
  int size[2] = {0, 0};
  // Without a new frame the texture and its serial stay as they are. A 1280x720 video is reported
  // as 640x360, the scale being 640 / 1280.
  if (wp_camera_frame_size(size) == 0) return;
  Texture& image = *texture();
  if (!live_ || image.width != size[0] || image.height != size[1]) {
    log_->Info("camera: live " + std::to_string(size[0]) + "x" + std::to_string(size[1]));
  }
  live_ = true;
  image.width = size[0];
  image.height = size[1];
  image.rgba.resize(static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4);
  wp_camera_copy(image.rgba.data(), size[0], size[1]);
  ++image.serial;
}

void BrowserCameraFeed::PullTestPattern() {
  testPattern_.Pull();
  const Texture& pattern = *testPattern_.texture();
  Texture& image = *texture();
  image.width = pattern.width;
  image.height = pattern.height;
  image.rgba = pattern.rgba;
  ++image.serial;
}

}  // namespace wp
