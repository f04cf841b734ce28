// The browser's camera service, as the game session asks for it.
#include "engine/platform/MakeCameraService.h"

#include "engine/platform/headless/TestPatternCameraService.h"
#include "engine/platform/web/BrowserCameraService.h"

namespace wp {

std::unique_ptr<CameraService> MakeCameraService(const std::string& source, const Log& log) {
  if (source == "test") return std::make_unique<TestPatternCameraService>();
  return std::make_unique<BrowserCameraService>(log);
}

}  // namespace wp
