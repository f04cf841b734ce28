// The browser's camera service under the name the game session asks for; the web build links
// this in place of the GStreamer one.
#include "engine/platform/gst/MakeCameraService.h"

#include "engine/platform/headless/TestPatternCameraService.h"
#include "engine/platform/web/BrowserCameraService.h"

namespace wp {

std::unique_ptr<CameraService> MakeCameraService(const std::string& source, const Log& log) {
  if (source == "test") return std::make_unique<TestPatternCameraService>();
  return std::make_unique<BrowserCameraService>(log);
}

}  // namespace wp
