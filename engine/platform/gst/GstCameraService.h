#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/CameraFeed.h"
#include "engine/core/Log.h"

namespace wp {

/// Opens camera feeds through GStreamer, set up once a process on first use. Where GStreamer
/// cannot start, feeds are a software test pattern, announced by the same info line a feed
/// writes when it gives up on its camera.
class GstCameraService final : public CameraService {
 public:
  /// The system's default camera. v4l2src rather than autovideosrc: the latter quietly shows
  /// its own test picture when there is no camera, and a v4l2src without a device fails at the
  /// change to PLAYING, where the feed falls back with a line that says so. It is asked for a
  /// phone's 1280 × 720 first and takes what it has when it cannot give that; the picture is
  /// scaled when drawn, never here.
  static constexpr std::string_view kDefaultSource =
      "v4l2src ! capsfilter caps=\"video/x-raw,width=1280,height=720;video/x-raw\"";

  /// `choice` is "auto" (the default camera), "test" (the moving test pattern) or a
  /// GStreamer source description, used as given.
  GstCameraService(const std::string& choice, const Log& log);

  [[nodiscard]] std::unique_ptr<CameraFeed> OpenDefault() override;

  /// The source description each feed is built from.
  [[nodiscard]] const std::string& source() const { return source_; }

 private:
  std::string source_;
  const Log& log_;
};

}  // namespace wp
