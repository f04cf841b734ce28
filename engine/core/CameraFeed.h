#pragma once

#include <memory>

#include "engine/core/Assets.h"

namespace wp {

/// A live camera image. The frame loop pulls it once a frame and never waits: a frame that
/// has not arrived leaves the last one in the texture.
class CameraFeed {
 public:
  CameraFeed() : texture_(std::make_shared<Texture>()) {}
  CameraFeed(const CameraFeed&) = delete;
  CameraFeed& operator=(const CameraFeed&) = delete;
  virtual ~CameraFeed() = default;

  /// Sets the feed running.
  virtual void Play() = 0;
  [[nodiscard]] virtual bool isPlaying() const = 0;
  /// Copies the newest frame into texture() if one has arrived since the last pull.
  virtual void Pull() = 0;
  /// The image, usable as a material's main texture.
  [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
};

/// Makes feeds of the device's default camera, at its default size and frame rate.
class CameraService {
 public:
  virtual ~CameraService() = default;
  [[nodiscard]] virtual std::unique_ptr<CameraFeed> OpenDefault() = 0;
};

}  // namespace wp
