/*
 * Runs audio sources in a real Runtime whose sound service only writes down what it is asked, then
 * compares that list with the expected one. Sounds joins the parts: the runtime owns the recorder,
 * and the recorder appends to the list Sounds holds. Sources are set up before StartPhase, and
 * changes of active state are followed by a Step before the list is read.
 */
#include "engine/widgets/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SoundService.h"

namespace wp {
namespace {

/// Notes "play CLIP" and "stop" as the players ask.
class RecordingSound final : public SoundService {
 public:
  explicit RecordingSound(std::vector<std::string>& calls) : calls_(&calls) {}
  void Play(std::uint64_t /*player*/, const AudioClip& clip, SoundKind kind, float /*volume*/,
            bool /*loop*/) override {
    calls_->push_back((kind == SoundKind::kMusic ? "music " : "effect ") + clip.path);
  }
  void Stop(std::uint64_t /*player*/) override { calls_->push_back("stop"); }
  void PauseAll() override {}
  void ResumeAll() override {}

 private:
  std::vector<std::string>* calls_;
};

struct Sounds {
  Sounds() { rt.SetSound(std::make_unique<RecordingSound>(calls)); }
  Ref<AudioSource> Player(const std::string& clip, ObjectRef parent = {}) {
    Ref<AudioSource> source = rt.scene().CreateObject(clip, parent)->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>(AudioClip{clip, clip});
    return source;
  }
  // Declared before rt and so destroyed after it: the recorder inside rt points at this list until
  // rt is gone.
  std::vector<std::string> calls;
  Runtime rt;
};

TEST(AudioSource, MusicOnStartFollowsItsScreenInAndOut) {
  Sounds s;
  const ObjectRef screen = s.rt.CreateObject("ArScreen");
  // The source sits on a child of the screen, so switching the screen reaches it through its
  // parent, not through its own flag.
  Ref<AudioSource> theme = s.Player("ar.wav", screen);
  theme->loop = true;
  theme->playOnStart = true;
  s.rt.StartPhase();
  screen->SetActive(false);
  s.rt.Step(0.1);
  s.rt.Step(0.1);  // told once, not every frame
  screen->SetActive(true);
  s.rt.Step(0.1);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"music ar.wav", "stop", "music ar.wav"}));
}

TEST(AudioSource, ABoundPressOrATapPlaysAnEffect) {
  Sounds s;
  Ref<AudioSource> click = s.Player("click.wav");
  Ref<AudioSource> pickup = s.Player("pickup.wav");
  pickup->playOnTap = true;
  s.rt.StartPhase();
  EXPECT_TRUE(s.calls.empty());  // neither plays on its own
  click->Play();
  s.rt.Tap(pickup.object());
  s.rt.Tap(click.object());  // a player not meant for taps keeps quiet
  EXPECT_EQ(s.calls, (std::vector<std::string>{"effect click.wav", "effect pickup.wav"}));
}

}  // namespace
}  // namespace wp
