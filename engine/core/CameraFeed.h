#pragma once

#include <memory>

#include "engine/core/Assets.h"

namespace wp {

/// What a camera feed's picture is.
enum class CameraPicture {
  kCamera,       ///< the device's camera (or a source given by name)
  kTestPattern,  ///< the test pattern, as asked for
  kStandIn,      ///< the test pattern, because the camera is missing or was refused
};

/// A live camera image. The frame loop pulls it once a frame and never waits: a frame that
/// has not arrived leaves the last one in the texture. It runs only between Play and Stop,
/// which the runtime calls (Runtime::RunCamera), so that a camera is never on unseen.
class CameraFeed {
 public:
  CameraFeed() : texture_(std::make_shared<Texture>()) {}
  CameraFeed(const CameraFeed&) = delete;
  CameraFeed& operator=(const CameraFeed&) = delete;
  virtual ~CameraFeed() = default;

  /// Sets the feed running.
  virtual void Play() = 0;
  /// Stops the camera itself (its light goes out, its threads end) until the next Play. A feed
  /// that also stops whenever its image leaves the screen (the browser's) may rely on that.
  virtual void Stop() {}
  [[nodiscard]] virtual bool isPlaying() const = 0;
  /// What the picture is; a feed that knows no other shows its camera.
  [[nodiscard]] virtual CameraPicture picture() const { return CameraPicture::kCamera; }
  /// Asks for the camera again after it was missing or refused; nothing otherwise.
  virtual void TryAgain() {}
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
