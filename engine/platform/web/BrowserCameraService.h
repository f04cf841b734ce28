#pragma once

#include <memory>

#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"

namespace wp {

/// Opens BrowserCameraFeeds. `log` must outlive the service and its feeds.
class BrowserCameraService final : public CameraService {
 public:
  explicit BrowserCameraService(const Log& log) : log_(&log) {}
  [[nodiscard]] std::unique_ptr<CameraFeed> OpenDefault() override;

 private:
  const Log* log_;
};

}  // namespace wp
