#pragma once

#include <memory>
#include <string>

#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"

namespace wp {

/// The camera service for `--camera SOURCE`: "auto", "test" or a GStreamer source
/// description. `log` must outlive the service and its feeds.
[[nodiscard]] std::unique_ptr<CameraService> MakeCameraService(const std::string& source,
                                                               const Log& log);

}  // namespace wp
