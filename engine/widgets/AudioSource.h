#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace wp {

/// A sound player held for the scene. A looping player streams its clip as music (one music
/// plays at a time, so starting another replaces it); any other plays its clip as an effect.
/// The scene wires every sound: buttons bind Play and Stop; playOnStart plays whenever the
/// player's object goes live (so music can belong to a screen), playOnTap when the player taps
/// the object's collider. A player stops when its object stops being live.
class AudioSource final : public Component {
  WP_REFLECTED_CLASS()
 public:
  ClipRef clip;
  float volume = 1;
  bool loop = false;
  bool playOnStart = false;
  bool playOnTap = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTap() override;
  /// Plays the clip from its beginning, replacing what this player played.
  void Play();
  /// Stops this player.
  void Stop();
};

}  // namespace wp
