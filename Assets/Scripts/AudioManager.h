#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/AudioSource.h"

namespace game {

/// Holds the game's two sound players and its clips for the scene; it plays nothing itself.
class AudioManager final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  // "--Music--"
  wp::ClipRef mainTheme;
  wp::ClipRef arTheme;

  // "--SFX--"
  wp::ClipRef SmallButtons;
  wp::ClipRef MediumButtons;
  wp::ClipRef BottomButtons;
  wp::ClipRef skinsSwap;
  wp::ClipRef open;
  wp::ClipRef close;
  wp::ClipRef trashPickup;
  wp::ClipRef qwack;

 private:
  // Private, but carried in the scene data (declared first there).
  wp::Ref<wp::AudioSource> musicSource;
  wp::Ref<wp::AudioSource> SFXSource;
};

}  // namespace game
