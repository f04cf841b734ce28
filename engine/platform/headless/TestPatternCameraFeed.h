#pragma once

#include <cstdint>

#include "engine/core/CameraFeed.h"

namespace wp {

/// A camera drawn in software: colour bars that slide one step with every frame. It stands in
/// where no camera library runs, and gives tests a feed whose frames come when they pull.
class TestPatternCameraFeed final : public CameraFeed {
 public:
  static constexpr int kDefaultWidth = 320;
  static constexpr int kDefaultHeight = 240;

  explicit TestPatternCameraFeed(int width = kDefaultWidth, int height = kDefaultHeight);

  void Play() override { playing_ = true; }
  void Stop() override { playing_ = false; }
  [[nodiscard]] CameraPicture picture() const override { return CameraPicture::kTestPattern; }
  [[nodiscard]] bool isPlaying() const override { return playing_; }
  /// While playing, every pull draws the next frame.
  void Pull() override;

 private:
  int width_;
  int height_;
  bool playing_ = false;
  std::uint64_t frame_ = 0;
};

}  // namespace wp
