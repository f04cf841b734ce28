#pragma once

#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/MascotMood.h"
#include "Assets/Scripts/StepCounter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/SpriteRenderer.h"

namespace game {

/// The mascot alive on every screen it stands on: it breathes and blinks, idles as its mood
/// goes (content hops now and then, sad slumps and breathes slowly), bobs along while steps
/// come in, and answers a tap with a hop and a small heart (its sound is the object's own
/// AudioSource). It moves its own object, under the one PlayerRotate stages, with its feet kept
/// on the ground. It changes only `rate` times a second: a still screen is then repainted that
/// often, and only where the mascot stands.
class MascotLife final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  /// How it stands: its drawing's height and width as parts of its own, and how far it is
  /// lifted off the ground and swayed aside, as parts of its height and width.
  struct Pose {
    float stretch = 1;
    float widen = 1;
    float lift = 0;
    float sway = 0;
  };
  /// What the pose follows at a moment, in seconds of the animation's clock.
  struct Moment {
    float time = 0;
    MascotMood::Mood mood = MascotMood::Mood::kContent;
    bool walking = false;
    float sinceTap = 1e9F;  ///< seconds since the last tap
  };

  wp::Ref<GameLogic> gameLogic;  ///< Happyness and Steps
  /// Whether a walk's rhythm is heard: it sets off with the first footfalls, seconds before
  /// the detector books them as steps.
  wp::Ref<StepCounter> stepCounter;
  wp::Ref<MascotMood> mood;           ///< its face: the mood's thresholds, and its blinks
  wp::Ref<wp::SpriteRenderer> body;   ///< its drawing, on this object: the size kept grounded
  wp::Ref<wp::SpriteRenderer> heart;  ///< shown rising over its head after a tap
  /// Its box for taps, on this object. Out of reach in the camera view, whose taps are for
  /// the trash around it.
  wp::Ref<wp::Collider> touch;
  float rate = 10;            ///< changes a second; 0 holds it still
  float walkSeconds = 1.2F;   ///< it walks on this long after a step
  float heartSeconds = 1.2F;  ///< a heart's rise and fade
  float heartRise = 0.6F;     ///< how far the heart rises, as a part of its height

  /// The pose at a moment.
  [[nodiscard]] static Pose PoseAt(const Moment& moment);
  /// Whether its eyes are shut at `time`: a blink of a few frames every few seconds.
  [[nodiscard]] static bool EyesShutAt(float time);

  void Start() override;
  void Update() override;
  void OnTap() override;

 private:
  /// Puts it in the pose of the animation's latest frame, unless that is shown already.
  void Show();
  void ShowHeart(float sinceTap) const;

  float age_ = 0;       ///< seconds since it started
  float shownAt_ = -1;  ///< the animation's time last shown
  int lastSteps_ = -1;
  float walkUntil_ = -1;
  float tapAt_ = -1e9F;
  wp::Vec3 touchSize_{0, 0, 0};  ///< the scene's
};

}  // namespace game
