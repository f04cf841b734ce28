#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"

namespace wp {

class CameraPipeline;

/// A camera feed through GStreamer. A source that cannot be built or started, or that reports
/// an error while running, is replaced by the moving test pattern after one info line, so
/// whoever shows the feed always has pictures.
class GstCameraFeed final : public CameraFeed {
 public:
  /// GStreamer's moving test pattern, live like a camera.
  static constexpr std::string_view kTestSource = "videotestsrc is-live=true";

  /// The line written when a feed gives up on its camera.
  [[nodiscard]] static std::string FallbackLine(std::string_view reason);

  /// `source` is a GStreamer source description; GStreamer must be set up.
  GstCameraFeed(const std::string& source, const Log& log);
  ~GstCameraFeed() override;

  void Play() override;
  [[nodiscard]] bool isPlaying() const override { return playing_; }
  /// Never waits: a frame that has not arrived leaves the last one in the texture.
  void Pull() override;

  /// Whether the feed has switched to the test pattern.
  [[nodiscard]] bool showsTestPattern() const { return showsTestPattern_; }

 private:
  void FallBack(const std::string& reason);

  const Log& log_;
  std::unique_ptr<CameraPipeline> pipeline_;
  bool playing_ = false;
  bool showsTestPattern_ = false;
};

}  // namespace wp
