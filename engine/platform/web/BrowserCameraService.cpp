/*
 * Hands each caller a new browser feed that shares the service's log.
 */
#include "engine/platform/web/BrowserCameraService.h"

#include "engine/platform/web/BrowserCameraFeed.h"

namespace wp {

std::unique_ptr<CameraFeed> BrowserCameraService::OpenDefault() {
  return std::make_unique<BrowserCameraFeed>(*log_);
}

}  // namespace wp
