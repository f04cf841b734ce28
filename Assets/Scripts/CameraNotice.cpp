/*
 * Compares each frame what the camera feed delivers with whether its picture is on show, and sets
 * the notice and the retry button from that. AR_Camera's Start has to run before Update or
 * TryAgain, because both use the feed it makes.
 */
#include "Assets/Scripts/CameraNotice.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"

namespace game {

const wp::ClassInfo& CameraNotice::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<CameraNotice>("CameraNotice")
                                        .Field("arCamera", &CameraNotice::arCamera)
                                        .Field("notice", &CameraNotice::notice)
                                        .Field("tryAgain", &CameraNotice::tryAgain)
                                        .Operation("TryAgain", &CameraNotice::TryAgain)
                                        .Build();
  return info;
}

void CameraNotice::Update() {
  const bool viewOn = arCamera->img->activeInHierarchy();
  const wp::CameraPicture picture = arCamera->feed()->picture();
  const bool told = viewOn && picture != wp::CameraPicture::kCamera;
  notice->gameObject().SetActive(told);
  if (told) {
    const char* line = picture == wp::CameraPicture::kStandIn ? kNoCamera : kTestPattern;
    // The label is written only when the line changes, not on every frame it shows.
    if (notice->text != line) notice->text = line;
  }
  // Narrower than the notice: over the test pattern the line shows but no retry is offered.
  tryAgain->SetActive(viewOn && picture == wp::CameraPicture::kStandIn);
}

// Non-const like every bound operation. NOLINTNEXTLINE(readability-make-member-function-const)
void CameraNotice::TryAgain() {
  arCamera->feed()->TryAgain();
}

}  // namespace game
