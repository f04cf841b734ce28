/*
 * Chooses between GStreamer feeds and a software test pattern. The constructor turns the choice
 * into a source description and starts GStreamer; OpenDefault reads the same stored result, so a
 * failed start is logged and replaced by the pattern at each opening rather than thrown.
 */
#include "engine/platform/gst/GstCameraService.h"

#include <gst/gst.h>

#include <optional>

#include "engine/platform/gst/GstCameraFeed.h"
#include "engine/platform/headless/TestPatternCameraFeed.h"

namespace wp {

namespace {

/// Sets GStreamer up the first time it is asked; why it could not, if it could not.
const std::optional<std::string>& GstStartFailure() {
  // A static local runs its initialiser once, even with several threads, so a failed start is
  // remembered and not tried again.
  static const std::optional<std::string> failure = []() -> std::optional<std::string> {
    GError* error = nullptr;
    if (gst_init_check(nullptr, nullptr, &error)) return std::nullopt;
    std::string reason = "GStreamer could not start";
    if (error != nullptr) {
      reason += std::string(": ") + error->message;
      // The GError belongs to the caller; its message is copied into reason before this frees it.
      g_error_free(error);
    }
    return reason;
  }();
  return failure;
}

std::string SourceFor(const std::string& choice) {
  if (choice == "auto") return std::string(GstCameraService::kDefaultSource);
  if (choice == "test") return std::string(GstCameraFeed::kTestSource);
  return choice;
}

}  // namespace

GstCameraService::GstCameraService(const std::string& choice, const Log& log)
    : source_(SourceFor(choice)), log_(log) {
  (void)GstStartFailure();
}

std::unique_ptr<CameraFeed> GstCameraService::OpenDefault() {
  if (const std::optional<std::string>& failure = GstStartFailure()) {
    log_.Info(GstCameraFeed::FallbackLine(*failure));
    return std::make_unique<TestPatternCameraFeed>();
  }
  return std::make_unique<GstCameraFeed>(source_, log_);
}

}  // namespace wp
