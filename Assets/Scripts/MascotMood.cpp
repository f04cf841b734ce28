#include "Assets/Scripts/MascotMood.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/List.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

/// Two sprites are the same drawing when they come from the same file.
bool Same(const wp::SpriteRef& a, const wp::SpriteRef& b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->path == b->path;
}

}  // namespace

const wp::ClassInfo& MascotMood::StaticClass() {
  static const wp::ClassInfo info = wp::ClassBuilder<MascotMood>("MascotMood")
                                        .Field("gameLogic", &MascotMood::gameLogic)
                                        .Field("body", &MascotMood::body)
                                        .Field("face", &MascotMood::face)
                                        .Field("fading", &MascotMood::fading)
                                        .Field("content", &MascotMood::content)
                                        .Field("soSo", &MascotMood::soSo)
                                        .Field("sad", &MascotMood::sad)
                                        .Field("contentBlink", &MascotMood::contentBlink)
                                        .Field("soSoBlink", &MascotMood::soSoBlink)
                                        .Field("sadBlink", &MascotMood::sadBlink)
                                        .Field("soSoBelow", &MascotMood::soSoBelow)
                                        .Field("sadBelow", &MascotMood::sadBelow)
                                        .Field("blendTime", &MascotMood::blendTime)
                                        .Field("eyesShut", &MascotMood::eyesShut)
                                        .Build();
  return info;
}

MascotMood::Mood MascotMood::MoodFor(float happyness, float soSoBelow, float sadBelow) {
  if (happyness < sadBelow) return Mood::kSad;
  if (happyness < soSoBelow) return Mood::kSoSo;
  return Mood::kContent;
}

void MascotMood::Update() {
  const int skin = SkinShown();
  const Mood mood = MoodFor(gameLogic->Happyness, soSoBelow, sadBelow);
  const wp::SpriteRef wanted = skin < 0 ? nullptr : wp::At(Drawings(mood), skin);

  if (skin != shownSkin_) {
    // A new skin shows at once, in its mood: only a change of mood blends.
    shownSkin_ = skin;
    blending_ = false;
  } else if (!Same(wanted, shownFace_)) {
    fading->sprite = shownFace_ != nullptr ? shownFace_ : body->sprite;
    blending_ = fading->sprite != nullptr && blendTime > 0;
    blendAge_ = 0;
  }
  shownFace_ = wanted;

  // A blink only shuts the eyes of the face shown: it never starts a cross-fade. A skin
  // without its blink drawings keeps its eyes open.
  const std::vector<wp::SpriteRef>& blinks = Blinks(mood);
  const bool shut = eyesShut && skin >= 0 && static_cast<std::size_t>(skin) < blinks.size();
  const wp::SpriteRef drawn = shut ? blinks[static_cast<std::size_t>(skin)] : wanted;
  // The body already wears the content face; the layer over it is only needed for another.
  face->sprite = drawn;
  face->gameObject().SetActive(drawn != nullptr && !Same(drawn, body->sprite));

  if (blending_) {
    blendAge_ += runtime().deltaTime();
    blending_ = blendAge_ < blendTime;
  }
  fading->color.a = blending_ ? 1 - blendAge_ / blendTime : 0;
  fading->gameObject().SetActive(blending_);
}

int MascotMood::SkinShown() const {
  const wp::SpriteRef& shown = body->sprite;
  if (shown == nullptr) return -1;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (Same(content[i], shown)) return static_cast<int>(i);
  }
  return -1;
}

const std::vector<wp::SpriteRef>& MascotMood::Drawings(Mood mood) const {
  if (mood == Mood::kSad) return sad;
  if (mood == Mood::kSoSo) return soSo;
  return content;
}

const std::vector<wp::SpriteRef>& MascotMood::Blinks(Mood mood) const {
  if (mood == Mood::kSad) return sadBlink;
  if (mood == Mood::kSoSo) return soSoBlink;
  return contentBlink;
}

}  // namespace game
