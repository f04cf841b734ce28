/*
 * Keeps a feed supplied with pictures by swapping a failed source's graph for a test pattern.
 * Failures met while building, starting or pulling lead to FallBack. `playing_` holds what the
 * caller asked for and survives the swap, so a replacement graph starts at once when needed, while
 * `showsTestPattern_` keeps a failing pattern from being replaced by itself. `pipeline_` is null
 * when the pattern cannot be built either, hence the checks before its use.
 */
#include "engine/platform/gst/GstCameraFeed.h"

#include "engine/platform/gst/CameraPipeline.h"

namespace wp {

std::string GstCameraFeed::FallbackLine(std::string_view reason) {
  // GStreamer's messages end in a full stop, which reads badly inside the brackets.
  if (!reason.empty() && reason.back() == '.') reason.remove_suffix(1);
  return "No camera available (" + std::string(reason) + "); showing the test pattern instead.";
}

GstCameraFeed::GstCameraFeed(const std::string& source, const Log& log)
    : log_(log), source_(source) {
  Build();
}

void GstCameraFeed::Build() {
  std::string whyNot;
  pipeline_ = CameraPipeline::Build(source_, whyNot);
  if (!pipeline_) FallBack(whyNot);
}

GstCameraFeed::~GstCameraFeed() = default;

void GstCameraFeed::Play() {
  if (playing_) return;
  // Set before Start, since FallBack reads it to decide whether the pattern must run at once.
  playing_ = true;
  if (!pipeline_) return;
  if (std::optional<std::string> refused = pipeline_->Start(); refused && !showsTestPattern_) {
    FallBack(*refused);
  }
}

void GstCameraFeed::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (pipeline_) pipeline_->Stop();
}

CameraPicture GstCameraFeed::picture() const {
  if (source_ == kTestSource) return CameraPicture::kTestPattern;
  return showsTestPattern_ ? CameraPicture::kStandIn : CameraPicture::kCamera;
}

void GstCameraFeed::TryAgain() {
  if (!showsTestPattern_) return;
  // Cleared before Build, which sets it again on failure; the test below then skips Start, because
  // FallBack has already started the pattern.
  showsTestPattern_ = false;
  pipeline_.reset();  // the pattern lets go before the camera is asked for
  Build();
  if (pipeline_ && playing_ && !showsTestPattern_) {
    if (std::optional<std::string> refused = pipeline_->Start()) FallBack(*refused);
  }
}

void GstCameraFeed::Pull() {
  if (!playing_) return;
  if (!pipeline_) return;
  if (std::optional<std::string> failed = pipeline_->TakeError(); failed && !showsTestPattern_) {
    FallBack(*failed);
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
