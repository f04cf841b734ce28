#include "engine/platform/web/DeviceMotion.h"

#include <emscripten.h>

namespace {

// clang-format off
// accelerationIncludingGravity is in m/s²; a phone face up reports +9.81 on z.
EM_JS(void, wp_motion_listen, (), {
  Module.wpMotion = null;
  window.addEventListener('devicemotion', function(e) {
    var a = e.accelerationIncludingGravity;
    if (a && a.x !== null && a.y !== null && a.z !== null) Module.wpMotion = [a.x, a.y, a.z];
  });
  var ask = function() {
    window.removeEventListener('touchend', ask);
    window.removeEventListener('click', ask);
    if (typeof DeviceMotionEvent !== 'undefined' &&
        typeof DeviceMotionEvent.requestPermission === 'function') {
      DeviceMotionEvent.requestPermission().then(function(state) {
        console.log('motion: ' + state);
      }, function(error) { console.log('motion: ' + error); });
    }
  };
  window.addEventListener('touchend', ask);
  window.addEventListener('click', ask);
});

EM_JS(int, wp_motion_read, (float* out), {
  var m = Module.wpMotion;
  if (!m) return 0;
  HEAPF32[(out >> 2) + 0] = m[0];
  HEAPF32[(out >> 2) + 1] = m[1];
  HEAPF32[(out >> 2) + 2] = m[2];
  return 1;
});
// clang-format on

constexpr float kStandardGravity = 9.80665F;

}  // namespace

namespace wp {

DeviceMotion::DeviceMotion() {
  wp_motion_listen();
}

std::optional<Vec3> DeviceMotion::Reading() const {
  float ms2[3] = {0, 0, 0};
  if (wp_motion_read(ms2) == 0) return std::nullopt;
  // The browser's axes point the other way from the game's: face up is -1 g on z there.
  return Vec3{-ms2[0], -ms2[1], -ms2[2]} / kStandardGravity;
}

}  // namespace wp
