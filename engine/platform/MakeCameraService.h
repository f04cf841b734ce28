#pragma once

#include <memory>
#include <string>

#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"

namespace wp {

/// The camera service for `--camera SOURCE`: "auto" (the platform's camera, or the test pattern
/// when there is none), "test" (the test pattern) or a source the platform knows (on the
/// desktop a GStreamer source description). `log` must outlive the service and its feeds.
///
/// Declared here, defined by each platform's library (engine/platform/gst for the desktop,
/// engine/platform/web for the browser): the build links the one that WANDERPET_PLATFORM names.
[[nodiscard]] std::unique_ptr<CameraService> MakeCameraService(const std::string& source,
                                                               const Log& log);

}  // namespace wp
