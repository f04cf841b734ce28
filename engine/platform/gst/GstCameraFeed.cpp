/*
 * Plays one pipeline at a time, starting with the requested source and switching once to the test
 * pattern when building, starting or running it fails. The showsTestPattern_ flag keeps a failing
 * pattern from triggering another switch.
 */
#include "engine/platform/gst/GstCameraFeed.h"

#include "engine/platform/gst/CameraPipeline.h"

namespace wp {

std::string GstCameraFeed::FallbackLine(std::string_view reason) {
  // GStreamer's messages end in a full stop, which reads badly inside the brackets.
  if (!reason.empty() && reason.back() == '.') reason.remove_suffix(1);
  return "No camera available (" + std::string(reason) + "); showing the test pattern instead.";
}

GstCameraFeed::GstCameraFeed(const std::string& source, const Log& log) : log_(log) {
  std::string whyNot;
  pipeline_ = CameraPipeline::Build(source, whyNot);
  // Nothing is playing yet, so this only builds the pattern; Play starts it later.
  if (!pipeline_) FallBack(whyNot);
}

GstCameraFeed::~GstCameraFeed() = default;

void GstCameraFeed::Play() {
  if (playing_) return;
  // Set before Start because FallBack starts the replacement only when playing_ is already true.
  playing_ = true;
  if (!pipeline_) return;
  if (std::optional<std::string> refused = pipeline_->Start(); refused && !showsTestPattern_) {
    FallBack(*refused);
  }
}

void GstCameraFeed::Pull() {
  if (!pipeline_) return;
  // TakeError runs even while the pattern shows, so the bus is still emptied; its errors are then
  // ignored.
  if (std::optional<std::string> failed = pipeline_->TakeError(); failed && !showsTestPattern_) {
    FallBack(*failed);
    // FallBack replaces pipeline_, and it is null if the pattern could not be built either.
    if (!pipeline_) return;
  }
  pipeline_->PullNewest(*texture());
}

void GstCameraFeed::FallBack(const std::string& reason) {
  log_.Info(FallbackLine(reason));
  showsTestPattern_ = true;
  pipeline_.reset();  // the failed source goes before the pattern takes its place
  std::string whyNot;
  pipeline_ = CameraPipeline::Build(std::string(kTestSource), whyNot);
  if (pipeline_ && playing_) (void)pipeline_->Start();
}

}  // namespace wp
