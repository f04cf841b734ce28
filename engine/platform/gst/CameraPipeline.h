#pragma once

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Assets.h"

namespace wp {

/// One GStreamer graph, SOURCE ! videoconvert ! videoscale ! RGBA appsink, at the source's own
/// size. Used only on the frame-loop thread; the source runs on GStreamer's threads.
class CameraPipeline {
 public:
  /// Builds the graph around a source description; on failure gives nothing and says why.
  [[nodiscard]] static std::unique_ptr<CameraPipeline> Build(const std::string& source,
                                                             std::string& whyNot);

  CameraPipeline(const CameraPipeline&) = delete;
  CameraPipeline& operator=(const CameraPipeline&) = delete;
  ~CameraPipeline();

  /// Asks for PLAYING; the reason when the source refuses at once.
  [[nodiscard]] std::optional<std::string> Start();
  /// Back to NULL: the source lets its device go and GStreamer's threads for it end.
  void Stop();
  /// Empties the bus, which nothing else reads; the first error found there, if any.
  [[nodiscard]] std::optional<std::string> TakeError();
  /// Copies the newest frame into `texture` without waiting; false when none has arrived.
  bool PullNewest(Texture& texture);

 private:
  CameraPipeline(GstElement* pipeline, GstAppSink* sink);

  GstElement* pipeline_;
  GstAppSink* sink_;
  GstBus* bus_;
};

}  // namespace wp
