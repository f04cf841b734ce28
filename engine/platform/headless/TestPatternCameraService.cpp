/*
 * Opens a new, not yet playing test pattern of the service's size on each call.
 */
#include "engine/platform/headless/TestPatternCameraService.h"

namespace wp {

std::unique_ptr<CameraFeed> TestPatternCameraService::OpenDefault() {
  return std::make_unique<TestPatternCameraFeed>(width_, height_);
}

}  // namespace wp
