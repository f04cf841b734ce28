/*
 * Passes the choice to a GStreamer-backed service, which callers see only as a CameraService.
 */
#include "engine/platform/MakeCameraService.h"

#include "engine/platform/gst/GstCameraService.h"

namespace wp {

std::unique_ptr<CameraService> MakeCameraService(const std::string& source, const Log& log) {
  return std::make_unique<GstCameraService>(source, log);
}

}  // namespace wp
