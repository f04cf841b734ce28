#include "Assets/Scripts/TrashHit.h"

#include <algorithm>
#include <optional>

#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/HapticsService.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/TapPicker.h"

namespace game {

const wp::ClassInfo& TrashHit::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<TrashHit>("TrashHit")
                                        .Field("burst", &TrashHit::burst)
                                        .Field("rise", &TrashHit::rise)
                                        .Build();
  return info;
}

void TrashHit::OnTap() {
  const wp::Vec3 at = gameObject().position();
  runtime().Instantiate(burst, at, wp::Quat(1, 0, 0, 0));
  runtime().haptics().Play(wp::Haptic::kHit);

  const std::optional<wp::Vec2> onScreen = wp::TapPicker(runtime()).Project(at);
  if (!onScreen) return;  // out of the camera's sight: nothing to float from
  const wp::ObjectRef label = runtime().Instantiate(rise, {0, 0, 0}, wp::Quat(1, 0, 0, 0));
  const wp::Ref<RiseFloat> floating = label->GetComponent<RiseFloat>();
  // A piece near an edge floats its points from just inside: all of it on the screen, to the
  // top of its climb.
  const wp::Vec2 half = label->rect.value().size * 0.5F;
  const wp::Vec2 lowest = half + wp::Vec2(0, std::max(floating->riseHeight, 0.0F));
  const wp::Vec2 highest = runtime().screen().size() - half;
  const wp::Vec2 from = glm::clamp(*onScreen, lowest, glm::max(lowest, highest));
  label->rect.value() = wp::UiRect{{0, 0}, from, label->rect.value().size};
  floating->Add(TrashBehavior::kTapRPoints);
}

}  // namespace game
