#include "Assets/Scripts/MascotLife.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Assets/Scripts/ScreenState.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kBlinkSeconds = 0.15F;
constexpr float kHopSeconds = 0.45F;
constexpr float kTapHopSeconds = 0.5F;
// Uneven gaps, so that neither the blinks nor the hops tick like a clock; fixed, so that a
// run is repeatable without drawing on the game's random numbers.
constexpr std::array<float, 5> kBlinkGaps{3.4F, 4.6F, 2.7F, 5.1F, 3.9F};
constexpr std::array<float, 3> kHopGaps{6.5F, 9.0F, 7.5F};

/// Seconds since the latest of a repeating run of gaps began, at `time`.
template <std::size_t N>
float SinceLatest(float time, const std::array<float, N>& gaps) {
  float total = 0;
  for (const float g : gaps) total += g;
  float into = std::fmod(time, total);
  for (const float g : gaps) {
    if (into < g) return into;
    into -= g;
  }
  return into;
}

/// 0 to 1 and back over `seconds`, as a ball thrown up comes down.
float Arc(float since, float seconds) {
  if (since < 0 || since >= seconds) return 0;
  return std::sin(std::numbers::pi_v<float> * since / seconds);
}

}  // namespace

const wp::ClassInfo& MascotLife::StaticClass() {
  using L = MascotLife;
  static const wp::ClassInfo info = wp::ClassBuilder<L>("MascotLife")
                                        .Field("gameLogic", &L::gameLogic)
                                        .Field("stepCounter", &L::stepCounter)
                                        .Field("mood", &L::mood)
                                        .Field("body", &L::body)
                                        .Field("heart", &L::heart)
                                        .Field("touch", &L::touch)
                                        .Field("rate", &L::rate)
                                        .Field("walkSeconds", &L::walkSeconds)
                                        .Field("heartSeconds", &L::heartSeconds)
                                        .Field("heartRise", &L::heartRise)
                                        .Build();
  return info;
}

MascotLife::Pose MascotLife::PoseAt(const Moment& m) {
  using Mood = MascotMood::Mood;
  // A sad pet breathes slower and shallower, and sits lower and wider.
  const float breathSeconds = m.mood == Mood::kSad ? 5.5F : m.mood == Mood::kSoSo ? 4.5F : 4.0F;
  const float depth = m.mood == Mood::kSad ? 0.015F : 0.03F;
  // In four steps: each height is a picture made once and kept, not one a frame.
  const float breath = std::round(3 * (0.5F - 0.5F * std::cos(kTau * m.time / breathSeconds))) / 3;
  Pose pose;
  pose.stretch = 1 + depth * breath;
  pose.widen = 1 - depth * breath / 2;
  if (m.mood == Mood::kSad) {
    pose.stretch *= 0.93F;
    pose.widen *= 1.035F;
  }
  if (m.mood == Mood::kContent) pose.lift = 0.08F * Arc(SinceLatest(m.time, kHopGaps), kHopSeconds);
  if (m.walking) {
    // Two steps a second: a bob at each, a sway from foot to foot.
    pose.lift += 0.035F * std::abs(std::sin(kTau * m.time));
    pose.sway = 0.03F * std::sin(kTau * m.time / 2);
  }
  pose.lift = std::max(pose.lift, 0.16F * Arc(m.sinceTap, kTapHopSeconds));
  return pose;
}

bool MascotLife::EyesShutAt(float time) {
  return SinceLatest(time, kBlinkGaps) < kBlinkSeconds;
}

void MascotLife::Start() {
  touchSize_ = touch->size;
}

void MascotLife::Update() {
  age_ += runtime().deltaTime();
  // A collider has no switch of its own: an empty box far behind is out of every tap's reach.
  const bool cameraView = gameLogic->gameState == ScreenState::kAR && gameLogic->arToggle;
  touch->size = cameraView ? wp::Vec3(0, 0, 0) : touchSize_;
  touch->center = cameraView ? wp::Vec3(0, 0, -1e6F) : wp::Vec3(0, 0, 0);
  const int steps = gameLogic->Steps;
  if (lastSteps_ >= 0 && steps > lastSteps_) walkUntil_ = age_ + walkSeconds;
  lastSteps_ = steps;
  Show();
}

void MascotLife::Show() {
  if (rate <= 0) return;  // held still
  const float shown = std::floor(age_ * rate) / rate;
  if (shown == shownAt_) return;  // between two of its frames nothing changes
  shownAt_ = shown;

  const Moment moment{shown,
                      MascotMood::MoodFor(gameLogic->Happyness, mood->soSoBelow, mood->sadBelow),
                      stepCounter->walking || age_ < walkUntil_, shown - tapAt_};
  const Pose pose = PoseAt(moment);
  const wp::Vec2 size = body->size;
  wp::GameObject& self = gameObject();
  self.SetLocalScale(wp::Vec3(pose.widen, pose.stretch, 1));
  // The drawing is centred on the object: raising it by half its growth keeps the feet down.
  self.SetLocalPosition(
      wp::Vec3(pose.sway * size.x, ((pose.stretch - 1) / 2 + pose.lift) * size.y, 0));
  mood->eyesShut = EyesShutAt(shown);
  ShowHeart(moment.sinceTap);
}

void MascotLife::OnTap() {
  tapAt_ = std::floor(age_ * rate) / rate;
  shownAt_ = -1;  // answered at once
  Show();
}

void MascotLife::ShowHeart(float sinceTap) const {
  wp::GameObject& o = heart->gameObject();
  const bool shown = sinceTap >= 0 && sinceTap < heartSeconds;
  o.SetActive(shown);
  if (!shown) return;
  const float p = sinceTap / heartSeconds;
  const wp::Vec2 size = body->size;
  o.SetLocalPosition(wp::Vec3(0.3F * size.x, (0.45F + heartRise * p) * size.y, 0.05F));
  heart->color.a = p < 0.6F ? 1 : (1 - p) / 0.4F;
}

}  // namespace game
