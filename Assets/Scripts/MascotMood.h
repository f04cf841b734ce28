#pragma once

#include <vector>

#include "Assets/Scripts/GameLogic.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/SpriteRenderer.h"

namespace game {

/// The mascot's face follows its happiness. Over the skin sprite (which the skins menu sets)
/// lies the same skin drawn with the face of the mood; a change of mood cross-fades from the
/// old drawing to the new one. The moods split the 0..300 of Happyness into equal thirds, so a
/// player reads them off the bars: content while the stats average two thirds full or more,
/// sad below one third, so-so between.
class MascotMood final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  enum class Mood { kContent, kSoSo, kSad };

  wp::Ref<GameLogic> gameLogic;        ///< Happyness
  wp::Ref<wp::SpriteRenderer> body;    ///< the skin sprite; its drawing is the content face
  wp::Ref<wp::SpriteRenderer> face;    ///< over the body: the skin with the mood's face
  wp::Ref<wp::SpriteRenderer> fading;  ///< over the face: the drawing left behind, fading out
  std::vector<wp::SpriteRef> content;  ///< the skin sprites, in the skins menu's order
  std::vector<wp::SpriteRef> soSo;     ///< the same skins with the so-so face
  std::vector<wp::SpriteRef> sad;      ///< and with the sad face
  /// The three faces with the eyes shut, by skin as above: what a blink shows.
  std::vector<wp::SpriteRef> contentBlink;
  std::vector<wp::SpriteRef> soSoBlink;
  std::vector<wp::SpriteRef> sadBlink;
  float soSoBelow = 200;   ///< Happyness below this is so-so
  float sadBelow = 100;    ///< Happyness below this is sad
  float blendTime = 0.5F;  ///< seconds of a cross-fade
  bool eyesShut = false;   ///< a blink: the face shows its drawing with eyes shut

  /// The mood for a Happyness, by the two thresholds.
  [[nodiscard]] static Mood MoodFor(float happyness, float soSoBelow, float sadBelow);

  void Update() override;

 private:
  /// The index in `content` of the sprite the body shows; -1 when it is none of them.
  [[nodiscard]] int SkinShown() const;
  [[nodiscard]] const std::vector<wp::SpriteRef>& Drawings(Mood mood) const;
  [[nodiscard]] const std::vector<wp::SpriteRef>& Blinks(Mood mood) const;

  int shownSkin_ = -1;
  wp::SpriteRef shownFace_;
  bool blending_ = false;
  float blendAge_ = 0;
};

}  // namespace game
