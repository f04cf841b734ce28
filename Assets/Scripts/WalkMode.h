#pragma once

#include <vector>

#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/StepCounter.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace game {

/// The phone goes for a walk in a pocket: the screen black but for the day's steps in dim
/// digits, which change only when the count does, touches ignored but a hold on the handle,
/// and the game quiet. Entered by the "Go for a walk" control, or by itself once the phone has
/// been walking, untouched, for a while with its screen turned away from the player (upright in
/// a pocket, face down or upside down, from gravity). Ending it floats the walk's steps from the
/// orange bar.
class WalkMode final : public wp::Component {
  WP_REFLECTED_CLASS()
 public:
  bool active = false;  ///< the walk screen is up

  wp::Ref<GameLogic> gameLogic;          ///< the day's Steps
  wp::Ref<StepCounter> stepCounter;      ///< whether a walk's rhythm is heard
  wp::Ref<Button_Functions> navigation;  ///< to the steps card, where a walk ends
  wp::ObjectRef screen;                  ///< the black screen, hidden in the scene
  wp::Ref<wp::TextLabel> stepsText;      ///< the day's steps on it
  wp::Ref<wp::Button> handle;            ///< "Hold to end the walk"
  wp::Ref<RiseFloat> walkRise;           ///< "+N steps on your walk", by the orange bar
  /// Put to sleep while walking, each back as it was after: what answers touches (the
  /// swipes) and what sounds.
  std::vector<wp::ObjectRef> asleep;
  float holdSeconds = 1;    ///< how long the handle is held to end the walk
  float selfSeconds = 10;   ///< walking, untouched and turned away this long enters it
  float gravityTime = 0.5;  ///< s, the filter that finds gravity in the readings

  void Start() override;
  void Update() override;

  /// The "Go for a walk" control.
  void Begin();
  /// Back to the game, the walk's steps floated.
  void End();

  /// Screen turned away from whoever would read it, from gravity in g on the phone's axes
  /// (x right, y up the screen, z out of it; flat and face up reads (0, 0, -1)).
  [[nodiscard]] static bool TurnedAway(wp::Vec3 gravity);

 private:
  void FollowGravity();
  void ShowSteps();
  /// What slept wakes, each as it was.
  void Wake();

  wp::Vec3 gravity_{0, 0, -1};
  float awayFor_ = 0;  ///< seconds walking, untouched, turned away
  float heldFor_ = 0;  ///< seconds the handle has been held
  int stepsAtStart_ = 0;
  int shownSteps_ = -1;
  std::vector<bool> wasActive_;
  bool waking_ = false;  ///< ended, waiting for the fingers to lift
};

}  // namespace game
