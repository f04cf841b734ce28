// The page's one camera on Module.wpCamera: its state ('closed', 'asking', 'live', 'failed'),
// the stream and the video element that plays it. Hiding the page stops it at once, since the
// game's frames stop then too. A frame is taken only when the video has a new one (the
// browser's requestVideoFrameCallback where it has one): each costs an upload and a redraw.
mergeInto(LibraryManager.library, {
  wp_camera_prepare: function () {
    if (Module.wpCamera) return;
    var cam = { state: 'closed', stream: null, video: null, time: -1, fresh: false, request: null };
    Module.wpCamera = cam;
    cam.watch = function () {
      var video = cam.video;
      if (!video.requestVideoFrameCallback) return;
      cam.request = video.requestVideoFrameCallback(function () {
        cam.fresh = true;
        if (cam.video === video && cam.stream) cam.watch();
      });
    };
    cam.stop = function () {
      if (cam.state === 'asking') cam.state = 'closed'; // the stream is stopped when it comes
      if (cam.state !== 'live') return;
      if (cam.request !== null) cam.video.cancelVideoFrameCallback(cam.request);
      cam.request = null;
      cam.stream.getTracks().forEach(function (track) {
        track.stop();
      });
      cam.video.srcObject = null;
      cam.stream = null;
      cam.state = 'closed';
      console.log('camera: stopped');
    };
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') cam.stop();
    });
  },

  wp_camera_open: function () {
    var cam = Module.wpCamera;
    if (cam.state !== 'closed' || document.visibilityState !== 'visible') return;
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
      cam.state = 'failed';
      console.log('camera: none in this browser');
      return;
    }
    cam.state = 'asking';
    navigator.mediaDevices
      // A phone's 1280 x 720, or the nearest the camera has: the picture fills a tall screen.
      .getUserMedia({
        video: { facingMode: 'environment', width: { ideal: 1280 }, height: { ideal: 720 } },
        audio: false,
      })
      .then(function (stream) {
        if (cam.state !== 'asking') {
          // no longer wanted while the browser asked
          stream.getTracks().forEach(function (track) {
            track.stop();
          });
          return;
        }
        if (!cam.video) {
          cam.video = document.createElement('video');
          cam.video.muted = true;
          cam.video.playsInline = true;
        }
        cam.stream = stream;
        cam.video.srcObject = stream;
        cam.time = -1;
        cam.fresh = false;
        cam.watch();
        return cam.video.play().then(function () {
          if (cam.stream === stream) cam.state = 'live';
        });
      })
      .catch(function (error) {
        cam.state = 'failed';
        console.log('camera: ' + (error && error.name ? error.name : error));
      });
  },

  // After a refusal: the next open asks the browser again.
  wp_camera_forget_failure: function () {
    var cam = Module.wpCamera;
    if (cam && cam.state === 'failed') cam.state = 'closed';
  },

  wp_camera_stop: function () {
    if (Module.wpCamera) Module.wpCamera.stop();
  },

  // 0 closed, 1 asking, 2 live, 3 failed.
  wp_camera_state: function () {
    var state = Module.wpCamera.state;
    return state === 'asking' ? 1 : state === 'live' ? 2 : state === 'failed' ? 3 : 0;
  },

  // The size of a frame that came since the last call (0 when none has).
  wp_camera_new_frame: function (size) {
    var cam = Module.wpCamera;
    var video = cam.video;
    if (cam.state !== 'live' || video.readyState < 2 || !video.videoWidth) return 0;
    if (video.requestVideoFrameCallback) {
      // The first frame may have come before the watch began.
      if (!cam.fresh && cam.time !== -1) return 0;
      cam.fresh = false;
      cam.time = 0;
    } else {
      // A live stream's time moves on with each frame it plays.
      if (video.currentTime === cam.time) return 0;
      cam.time = video.currentTime;
    }
    HEAP32[size >> 2] = video.videoWidth;
    HEAP32[(size >> 2) + 1] = video.videoHeight;
    return 1;
  },

  // WebGL takes a video element as it is: the browser copies the frame on the GPU.
  wp_camera_write_into_bound_texture: function () {
    var video = Module.wpCamera.video;
    if (video && video.readyState >= 2) {
      GLctx.texSubImage2D(GLctx.TEXTURE_2D, 0, 0, 0, GLctx.RGBA, GLctx.UNSIGNED_BYTE, video);
    }
  },
});
