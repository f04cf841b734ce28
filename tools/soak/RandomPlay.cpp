/*
 * Plays a game session through a seeded random player and tallies what happens. Play() advances
 * the runtime one step a frame; before a step it may flip walking or pick an action, then it hands
 * over at most one queued touch. Button presses and trash taps act at once, while a drag is queued
 * in gesture_ and spread over the following frames. The player's choices draw from one generator
 * in sequence, so an added or reordered draw changes the rest of the run.
 */
#include "tools/soak/RandomPlay.h"

#include <unistd.h>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/widgets/Button.h"

namespace wp::soak {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;

/// The recorded walk while the player walks (looped), the phone lying still otherwise.
class WalkWhenWalking final : public AccelerometerSource {
 public:
  // length_ is read from walk_, not from the parameter, which is already moved from; this needs
  // walk_ declared before length_.
  WalkWhenWalking(TraceAccelerometer walk, const bool& walking, const double& walkStart)
      : walk_(std::move(walk)),
        length_(walk_.duration()),
        walking_(walking),
        walkStart_(walkStart) {}

  // A walk that outlasts the trace starts it over: 75 s into a walk, a 60 s trace is read at 15 s.
  [[nodiscard]] Vec3 ReadingAt(double time) const override {
    if (!walking_) return {0, 0, -1};
    return walk_.ReadingAt(std::fmod(time - walkStart_, length_));
  }

 private:
  TraceAccelerometer walk_;
  double length_;
  const bool& walking_;
  const double& walkStart_;
};

class Player {
 public:
  explicit Player(const RandomPlayOptions& options)
      : options_(options), rng_(options.seed), session_(Session(options)) {
    Runtime& rt = session_.runtime();
    rt.SetAccelerometer(std::make_unique<WalkWhenWalking>(
        TraceAccelerometer::Load(options.walkTrace), walking_, walkStart_));
    session_.LoadScene();
    rt.SetDeltaTime(static_cast<float>(kFrame));
    rt.StartPhase();
  }

  RandomPlayReport Play() {
    Runtime& rt = session_.runtime();
    const long frames = std::lround(options_.minutes * 60 / kFrame);
    std::size_t nextMemory = 0;
    double nextAction = 1;
    double walkToggle = Uniform(20, 90);
    for (long frame = 0; frame < frames; ++frame) {
      const double now = rt.time();
      if (now >= walkToggle) ToggleWalk(now, walkToggle);
      if (now >= nextAction) {
        // The gap averages 0.15 * 22.5 + 0.85 * 1.4, about 4.6 s.
        Act();
        // Now and then the player just watches a while (trash needs time to appear).
        nextAction = now + (Uniform(0, 1) < 0.15 ? Uniform(5, 40) : Uniform(0.3, 2.5));
      }
      rt.input().SetTouches(gesture_.empty() ? std::vector<Touch>{} : std::vector{NextTouch()});
      rt.Step(kFrame);
      rt.input().SetTouches({});
      Collect();
      ++report_.frames;
      // The minutes must ascend, as the loop waits at the first one not yet reached. Several that
      // fall due in one frame are all noted.
      while (nextMemory < options_.memoryAtMinutes.size() &&
             rt.time() >= options_.memoryAtMinutes[nextMemory] * 60) {
        report_.residentKb[options_.memoryAtMinutes[nextMemory++]] = ResidentKb();
      }
    }
    // If the last minute is also in memoryAtMinutes, both share one key and this later reading
    // stands.
    report_.residentKb[options_.minutes] = ResidentKb();
    report_.dailySteps = rt.prefs().GetInt("DailySteps");
    return report_;
  }

 private:
  static app::GameSession Session(const RandomPlayOptions& options) {
    app::SessionOptions session;
    session.assetsRoot = options.assetsRoot;
    session.scene = options.assetsRoot / "Scenes" / "Main.scene.json";
    session.prefs = options.prefs;
    session.today = "20261223";
    session.seed = options.seed;
    return app::GameSession(session);
  }

  double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(rng_); }

  void ToggleWalk(double now, double& walkToggle) {
    walking_ = !walking_;
    if (walking_) {
      walkStart_ = now;
      ++report_.walks;
    }
    // Walks average 90 s and rests 55 s, so the player walks about 62 % of the time.
    walkToggle = now + (walking_ ? Uniform(30, 150) : Uniform(20, 90));
  }

  /// A button press, a tap on trash or a finger dragged across the screen.
  void Act() {
    // With trash about, this gives 70 % taps, 10 % buttons and 20 % drags. Without it, a failed
    // tap below 0.5 falls through to a button: 60 % buttons, 20 % drags, and 20 % of the turns do
    // nothing.
    const double pick = Uniform(0, 1);
    if (pick < 0.5 && TapTrash()) return;
    if (pick < 0.6) {
      PressVisibleButton();
    } else if (pick < 0.8) {
      (void)TapTrash();
    } else if (gesture_.empty()) {
      Drag();
    }
  }

  void PressVisibleButton() {
    std::vector<Component*> visible;
    for (Component* c : session_.runtime().scene().LiveComponents(Button::StaticClass())) {
      if (c->gameObject().activeInHierarchy()) visible.push_back(c);
    }
    if (visible.empty()) return;
    // Half the time the one pressed least so far, so that every button gets its turn.
    Component* button =
        visible[std::uniform_int_distribution<std::size_t>(0, visible.size() - 1)(rng_)];
    // The random pick stays unless another has strictly fewer presses: with counts 4, 2, 2, a
    // start on the third keeps it, a start on the first moves to the second.
    if (Uniform(0, 1) < 0.5) {
      for (Component* c : visible) {
        if (Presses(*c) < Presses(*button)) {
          button = c;
        }
      }
    }
    ++report_.buttonsPressed[button->gameObject().Path()];
    ++report_.clicks;
    static_cast<Button*>(button)->Press();
  }

  // Looks up with find, since operator[] would add unpressed buttons to the report and inflate its
  // count of distinct ones.
  [[nodiscard]] long Presses(const Component& button) const {
    const auto it = report_.buttonsPressed.find(button.gameObject().Path());
    return it == report_.buttonsPressed.end() ? 0 : it->second;
  }

  /// Whether there was trash to tap.
  bool TapTrash() {
    Runtime& rt = session_.runtime();
    const ClassInfo* trash = rt.classes().Find("TrashBehavior");
    std::vector<Component*> items = rt.scene().LiveComponents(*trash);
    // Returning here also keeps size() - 1 below from wrapping around on an empty list.
    if (items.empty()) return false;
    Component* item = items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)];
    ++report_.trashTaps;
    rt.Tap(item->gameObject().ref());
    return true;
  }

  /// Began, a few moves, ended (or now and then cancelled), one a frame.
  void Drag() {
    Vec2 at{static_cast<float>(Uniform(0, kScreenWidth)),
            static_cast<float>(Uniform(0, kScreenHeight))};
    gesture_.push_back({TouchPhase::kBegan, at, 0});
    // 0 to 19 moves make 2 to 21 touches. The longest drag takes 0.35 s, more than the shortest
    // gap of 0.3 s between actions, hence the check in Act() that gesture_ is empty.
    const int moves = static_cast<int>(Uniform(0, 20));
    for (int i = 0; i < moves; ++i) {
      at += Vec2{static_cast<float>(Uniform(-60, 60)), static_cast<float>(Uniform(-60, 60))};
      gesture_.push_back({i % 5 == 4 ? TouchPhase::kStationary : TouchPhase::kMoved, at, 0});
    }
    gesture_.push_back({Uniform(0, 1) < 0.1 ? TouchPhase::kCancelled : TouchPhase::kEnded, at, 0});
    ++report_.touches;
  }

  Touch NextTouch() {
    const Touch touch = gesture_.front();
    gesture_.erase(gesture_.begin());
    return touch;
  }

  void Collect() {
    for (LogEntry& entry : session_.log().Take()) {
      if (entry.level == LogLevel::kError) ++report_.errors[entry.text];
    }
  }

  const RandomPlayOptions& options_;
  std::mt19937_64 rng_;
  // The accelerometer refers to these two, so they are declared before session_ to outlive it, and
  // a Player must not be copied or moved.
  bool walking_ = false;
  double walkStart_ = 0;
  app::GameSession session_;
  std::vector<Touch> gesture_;
  RandomPlayReport report_;
};

}  // namespace

RandomPlayReport PlayAtRandom(const RandomPlayOptions& options) {
  Player player(options);
  return player.Play();
}

// statm counts in pages: 25000 resident pages of 4096 bytes give 100000 kB. If it can't be read,
// the result is 0.
long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace wp::soak
