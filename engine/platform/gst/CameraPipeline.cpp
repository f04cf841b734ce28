#include "engine/platform/gst/CameraPipeline.h"

#include <gst/video/video.h>

#include <cstddef>
#include <cstring>

namespace wp {

namespace {

// The whole graph is one description, so that a source may end in a caps filter of its own
// ("v4l2src ! video/x-raw,width=640"), which parses only with something after it.
// drop and max-buffers=1 keep only the newest frame; sync=false hands it over as it comes.
constexpr const char* kTail =
    " ! videoconvert ! videoscale ! video/x-raw,format=RGBA ! "
    "appsink name=wanderpet-frames drop=true max-buffers=1 sync=false";

}  // namespace

std::unique_ptr<CameraPipeline> CameraPipeline::Build(const std::string& source,
                                                      std::string& whyNot) {
  GError* error = nullptr;
  // The flag makes errors the parser could otherwise recover from fail the build too.
  GstElement* const pipeline =
      gst_parse_launch_full((source + kTail).c_str(), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
  if (error != nullptr) {
    whyNot = error->message;
    g_error_free(error);
    if (pipeline != nullptr) gst_object_unref(gst_object_ref_sink(pipeline));
    return nullptr;
  }
  // The parser returns a floating reference; sinking it makes it ours, to be dropped in the
  // destructor.
  gst_object_ref_sink(pipeline);
  // The lookup adds a reference of its own, and the name must match the one given to the appsink
  // in kTail.
  auto* const sink = GST_APP_SINK(gst_bin_get_by_name(GST_BIN(pipeline), "wanderpet-frames"));
  return std::unique_ptr<CameraPipeline>(new CameraPipeline(pipeline, sink));
}

CameraPipeline::CameraPipeline(GstElement* pipeline, GstAppSink* sink)
    : pipeline_(pipeline), sink_(sink), bus_(gst_element_get_bus(pipeline)) {}

CameraPipeline::~CameraPipeline() {
  // The graph has to reach NULL before its last reference goes, which also stops its streaming
  // threads.
  gst_element_set_state(pipeline_, GST_STATE_NULL);
  gst_object_unref(bus_);
  gst_object_unref(sink_);
  gst_object_unref(pipeline_);
}

std::optional<std::string> CameraPipeline::Start() {
  // Only an immediate failure counts here. A source still changing state asynchronously passes,
  // and if it fails later the error turns up in TakeError.
  if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) {
    return std::nullopt;
  }
  std::optional<std::string> reason = TakeError();
  return reason ? reason : "the source would not start";
}

void CameraPipeline::Stop() {
  gst_element_set_state(pipeline_, GST_STATE_NULL);
  // GLib keeps the source's finished thread waiting for work; a stopped camera keeps none.
  g_thread_pool_stop_unused_threads();
  (void)TakeError();  // what the old run said is no news for the next
}

std::optional<std::string> CameraPipeline::TakeError() {
  std::optional<std::string> reason;
  // Keeps popping after the first error so that messages of other types do not pile up on the bus;
  // each popped message is owned here and must be released.
  while (GstMessage* const message = gst_bus_pop(bus_)) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR && !reason) {
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      reason = error->message;
      g_error_free(error);
    }
    gst_message_unref(message);
  }
  return reason;
}

bool CameraPipeline::PullNewest(Texture& texture) {
  GstSample* sample = nullptr;
  // A zero timeout makes the pull return at once. The loop drains what is queued, releasing each
  // older sample as a newer one replaces it.
  while (GstSample* const next = gst_app_sink_try_pull_sample(sink_, 0)) {
    if (sample != nullptr) gst_sample_unref(sample);
    sample = next;
  }
  if (sample == nullptr) return false;

  GstVideoInfo info;
  GstVideoFrame frame;
  // The order matters: the mapping needs the info filled from the caps, and only a mapped frame
  // may be unmapped.
  const bool mapped =
      gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
      gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ);
  if (mapped) {
    const int width = GST_VIDEO_FRAME_WIDTH(&frame);
    const int height = GST_VIDEO_FRAME_HEIGHT(&frame);
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
    const auto* const rows =
        static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    // Texture rows are packed at four bytes a pixel, so a 640 × 480 frame takes 2560 bytes a row
    // and 1228800 in all. Source rows lie stride bytes apart, which may differ, hence the copy row
    // by row.
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    texture.rgba.resize(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      std::memcpy(texture.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                  rows + static_cast<std::ptrdiff_t>(stride) * y, rowBytes);
    }
    texture.width = width;
    texture.height = height;
    // Goes up only once the pixels and size are in place, so a changed serial means a new picture.
    ++texture.serial;
    gst_video_frame_unmap(&frame);
  }
  gst_sample_unref(sample);
  return mapped;
}

}  // namespace wp
