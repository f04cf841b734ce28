/*
 * Answers a tap on a trash piece with a burst in the world, a haptic tick and a points label on
 * the screen. The burst and the tick always come; the label needs the tapped place to project onto
 * the screen. The points themselves are not paid here.
 */
#include "Assets/Scripts/TrashHit.h"

#include <optional>

#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/HapticsService.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/UiLayout.h"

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

  const std::optional<wp::Vec2> onScreen =
      wp::TapPicker(runtime(), wp::UiLayout::kScreenSize).Project(at);
  if (!onScreen) return;  // out of the camera's sight: nothing to float from
  const wp::ObjectRef label = runtime().Instantiate(rise, {0, 0, 0}, wp::Quat(1, 0, 0, 0));
  // Moves the label to the projected point but keeps the size its template came with.
  label->rect.value() = wp::UiRect{{0, 0}, *onScreen, label->rect.value().size};
  // Takes the number from the constant that the reward uses, so the label and the payment cannot
  // drift apart.
  label->GetComponent<RiseFloat>()->Add(TrashBehavior::kTapRPoints);
}

}  // namespace game
