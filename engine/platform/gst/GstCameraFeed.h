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
/// whoever shows the feed always has pictures; TryAgain builds the source anew. Stopped, the
/// graph is back in GStreamer's NULL state: the device is free and its threads are gone.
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
  void Stop() override;
  [[nodiscard]] bool isPlaying() const override { return playing_; }
  [[nodiscard]] CameraPicture picture() const override;
  void TryAgain() override;
  /// Never waits: a frame that has not arrived leaves the last one in the texture.
  void Pull() override;

  /// Whether the feed has switched to the test pattern.
  [[nodiscard]] bool showsTestPattern() const { return showsTestPattern_; }

 private:
  void FallBack(const std::string& reason);
  /// Builds the graph from the source; falls back when it cannot.
  void Build();

  const Log& log_;
  std::string source_;
  std::unique_ptr<CameraPipeline> pipeline_;
  bool playing_ = false;
  bool showsTestPattern_ = false;
};

}  // namespace wp
