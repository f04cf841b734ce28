/*
 * Checks a sound service that takes requests before its device exists and passes them on once the
 * device is opened. Music still wanted at that moment is replayed to the device, while earlier
 * effects are dropped. After opening, calls go straight through. A recording device writes each
 * call as a line of text, so order can be compared.
 */
#include "engine/core/DeferredSoundService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace wp {
namespace {

/// Notes what the device is asked: "music CLIP", "effect CLIP", "stop N", "pause", "resume".
class RecordingSound final : public SoundService {
 public:
  // The list belongs to the test and is declared before the service that owns this device, so it
  // outlives the pointer kept here.
  explicit RecordingSound(std::vector<std::string>& calls) : calls_(&calls) {}
  void Play(std::uint64_t /*player*/, const AudioClip& clip, SoundKind kind, float /*volume*/,
            bool /*loop*/) override {
    calls_->push_back((kind == SoundKind::kMusic ? "music " : "effect ") + clip.path);
  }
  void Stop(std::uint64_t player) override { calls_->push_back("stop " + std::to_string(player)); }
  void PauseAll() override { calls_->push_back("pause"); }
  void ResumeAll() override { calls_->push_back("resume"); }

 private:
  std::vector<std::string>* calls_;
};

const AudioClip kTheme{"theme", "theme.ogg"};
const AudioClip kArTheme{"ar", "ar.ogg"};
const AudioClip kClick{"click", "click.ogg"};

TEST(DeferredSoundService, OpenedLaterPlaysTheMusicStillWantedInItsOrder) {
  std::vector<std::string> calls;
  DeferredSoundService sound;
  sound.Play(1, kTheme, SoundKind::kMusic, 1, true);
  sound.Play(2, kClick, SoundKind::kEffect, 1, false);  // before the device: unheard
  sound.Play(3, kArTheme, SoundKind::kMusic, 1, true);
  sound.Play(4, kClick, SoundKind::kMusic, 1, true);
  // Stopped before the device opens, so player 4 is not replayed at all.
  sound.Stop(4);
  sound.Play(1, kTheme, SoundKind::kMusic, 1, true);  // played again: now the latest
  EXPECT_FALSE(sound.open());
  sound.Open(std::make_unique<RecordingSound>(calls));
  EXPECT_TRUE(sound.open());
  // Players started in the order 1, 3, 4; 4 was stopped and 1 played again, which leaves 3 and
  // then 1.
  EXPECT_EQ(calls, (std::vector<std::string>{"music ar.ogg", "music theme.ogg"}));
  calls.clear();
  sound.Play(2, kClick, SoundKind::kEffect, 1, false);
  sound.Stop(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"effect click.ogg", "stop 3"}));
}

TEST(DeferredSoundService, OpenedWhilePausedStartsPaused) {
  std::vector<std::string> calls;
  DeferredSoundService sound;
  sound.Play(1, kTheme, SoundKind::kMusic, 1, true);
  sound.PauseAll();
  sound.Open(std::make_unique<RecordingSound>(calls));
  sound.ResumeAll();
  // The pause reaches the device after the music, so the replayed track is held as well.
  EXPECT_EQ(calls, (std::vector<std::string>{"music theme.ogg", "pause", "resume"}));
}

}  // namespace
}  // namespace wp
