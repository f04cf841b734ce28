/*
 * Plays the game's clips through a sound service and asks SDL_mixer itself what is sounding, so
 * the checks do not depend on the service's own account. The fixture opens a new service for each
 * test, and the tests start and stop clips by player number. Music is told apart by its length,
 * effects are counted by busy channels.
 */
#include "engine/platform/sdl/MixerSoundService.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace wp::sdl {
namespace {

/// The game's own clips on SDL's dummy audio driver, which plays into nothing but keeps time.
class MixerSoundServiceTest : public ::testing::Test {
 protected:
  MixerSoundServiceTest() {
    // Set before Open, since SDL picks its driver when audio starts; the destructor closes the
    // service before the variable goes.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sound = MixerSoundService::Open(WANDERPET_SOURCE_DIR "/Assets", log);
  }
  ~MixerSoundServiceTest() override {
    sound.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  /// Which theme plays, told apart by their lengths; 0 when none does.
  static double PlayingSeconds() {
    return Mix_PlayingMusic() != 0 ? Mix_MusicDuration(nullptr) : 0;
  }

  Log log;
  std::unique_ptr<SoundService> sound;
  const AudioClip main{"main-theme", "Audio/main-theme.ogg"};
  const AudioClip ar{"ar-theme", "Audio/ar-theme.ogg"};
};

TEST_F(MixerSoundServiceTest, TheArThemeGivesWayToTheMainThemeAgain) {
  ASSERT_NE(dynamic_cast<MixerSoundService*>(sound.get()), nullptr) << "no dummy audio device";
  sound->Play(1, main, SoundKind::kMusic, 0.6F, true);
  const double mainSeconds = PlayingSeconds();
  EXPECT_GT(mainSeconds, 0);
  sound->Play(2, ar, SoundKind::kMusic, 0.6F, true);
  EXPECT_NE(PlayingSeconds(), mainSeconds);
  // Player 1 was never stopped, so its theme has to come back here; only Stop(1) brings silence.
  sound->Stop(2);
  EXPECT_EQ(PlayingSeconds(), mainSeconds);
  sound->Stop(1);
  EXPECT_EQ(PlayingSeconds(), 0);
}

TEST_F(MixerSoundServiceTest, EffectsMixAndStopByTheirPlayer) {
  const AudioClip click{"small-button", "Audio/small-button.ogg"};
  const AudioClip pickup{"trash-pickup", "Audio/trash-pickup.ogg"};
  sound->Play(1, click, SoundKind::kEffect, 1, true);
  sound->Play(2, pickup, SoundKind::kEffect, 1, true);
  // Channel -1 asks for the number of channels playing.
  EXPECT_EQ(Mix_Playing(-1), 2);
  sound->Stop(1);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace wp::sdl
