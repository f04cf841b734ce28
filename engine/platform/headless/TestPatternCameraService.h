#pragma once

#include <memory>

#include "engine/core/CameraFeed.h"
#include "engine/platform/headless/TestPatternCameraFeed.h"

namespace wp {

/// Every feed it opens is a software test pattern of the given size.
class TestPatternCameraService final : public CameraService {
 public:
  explicit TestPatternCameraService(int width = TestPatternCameraFeed::kDefaultWidth,
                                    int height = TestPatternCameraFeed::kDefaultHeight)
      : width_(width), height_(height) {}

  [[nodiscard]] std::unique_ptr<CameraFeed> OpenDefault() override;

 private:
  int width_;
  int height_;
};

}  // namespace wp
