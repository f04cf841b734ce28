#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/CameraFeed.h"
#include "engine/core/DateService.h"
#include "engine/core/Errors.h"
#include "engine/core/HapticsService.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Quoted.h"
#include "engine/core/Routine.h"
#include "engine/core/SoundService.h"
#include "engine/core/UnsetReferences.h"
#include "engine/core/WallClock.h"

namespace wp {

namespace {

/// Until a platform gives a camera, feeds stay blank.
class BlankCameraFeed final : public CameraFeed {
 public:
  void Play() override { playing_ = true; }
  void Stop() override { playing_ = false; }
  [[nodiscard]] bool isPlaying() const override { return playing_; }
  void Pull() override {}

 private:
  bool playing_ = false;
};

class BlankCameraService final : public CameraService {
 public:
  std::unique_ptr<CameraFeed> OpenDefault() override { return std::make_unique<BlankCameraFeed>(); }
};

/// Frame times are floats summed into a double: a removal due "now" may sit a rounding error
/// past the clock, which must not cost it a frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Runtime::Runtime()
    : scene_(std::make_unique<Scene>(*this)),
      prefs_(std::make_unique<PreferenceStore>()),
      date_(std::make_unique<LocalDateService>()),
      clock_(std::make_unique<SystemWallClock>()),
      cameras_(std::make_unique<BlankCameraService>()),
      sound_(std::make_unique<SilentSoundService>()),
      haptics_(std::make_unique<SilentHaptics>()) {}

Runtime::~Runtime() {
  // Routines may hold handles into the scene; end them before the scene goes.
  routines_.clear();
  scene_.reset();
}

void Runtime::SetPrefs(std::unique_ptr<PreferenceStore> prefs) {
  prefs_ = std::move(prefs);
}
void Runtime::SetDate(std::unique_ptr<DateService> date) {
  date_ = std::move(date);
}
void Runtime::SetWallClock(std::unique_ptr<WallClock> clock) {
  clock_ = std::move(clock);
}
void Runtime::SetCameras(std::unique_ptr<CameraService> cameras) {
  cameras_ = std::move(cameras);
}
void Runtime::SetSound(std::unique_ptr<SoundService> sound) {
  sound_ = std::move(sound);
}
void Runtime::SetHaptics(std::unique_ptr<HapticsService> haptics) {
  haptics_ = std::move(haptics);
}
void Runtime::SetAccelerometer(std::unique_ptr<AccelerometerSource> source) {
  accel_ = std::move(source);
}

RoutineId Runtime::StartRoutine(const Component& owner, Routine routine) {
  return StartRoutine(owner, std::make_unique<Routine>(std::move(routine)));
}

void Runtime::BeginFrame(double previousTime) {
  if (accel_) {
    input_.SetAcceleration(accel_->ReadingAt(time_));
    accel_->AddReadings(previousTime, time_, input_);
  } else if (input_.accelerationReadings().empty()) {
    // A platform that only sets the current value (the script) gives one reading a frame.
    input_.AddAccelerationReading(AccelReading{time_, input_.acceleration()});
  }
  for (const OpenFeed& open : feeds_) open.feed->Pull();
}

void Runtime::RunStart(Component& c) {
  c.started_ = true;  // before the call: a start that throws is not run again
  c.live_ = true;     // it starts live: its start stands for its first enable
  // With no frame step, started, it has nothing left to do: dropped at the next refresh.
  idleFound_ = idleFound_ || !c.frameStep_;
  Guarded(c, "start", [&c] { c.Start(); });
}

void Runtime::RefreshLive() {
  if (!idleFound_ && liveVersion_ == scene_->liveVersion()) return;
  liveVersion_ = scene_->liveVersion();
  idleFound_ = false;
  live_.clear();
  startsDue_ = false;
  for (const Id id : scene_->componentOrder()) {
    Component* c = scene_->TryComponent(id);
    // A started component with no frame step has nothing to do each frame.
    if ((c->started_ && !c->frameStep_) || !c->gameObject().activeInHierarchy()) continue;
    live_.push_back(c);
    startsDue_ = startsDue_ || !c->started_;
  }
}

template <class Visit>
void Runtime::ForEachLive(std::uint64_t before, Visit&& visit) {
  RefreshLive();
  for (std::size_t i = 0; i < live_.size() && live_[i]->sequence_ < before;) {
    const std::uint64_t visited = live_[i]->sequence_;
    visit(*live_[i]);
    if (liveVersion_ == scene_->liveVersion()) {
      ++i;
      continue;
    }
    RefreshLive();
    i = static_cast<std::size_t>(
        std::upper_bound(live_.begin(), live_.end(), visited,
                         [](std::uint64_t s, const Component* c) { return s < c->sequence_; }) -
        live_.begin());
  }
}

int Runtime::RunStarts(std::uint64_t before) {
  RefreshLive();
  if (!startsDue_) return 0;
  const std::uint64_t version = liveVersion_;
  int started = 0;
  ForEachLive(before, [&](Component& c) {
    if (c.started_) return;
    ++started;
    RunStart(c);
  });
  // A pass that changed nothing live has started everything; otherwise the next pass looks.
  if (version == scene_->liveVersion() && before == scene_->nextSequence()) {
    startsDue_ = false;
  }
  return started;
}

void Runtime::RunLivenessChanges() {
  if (notifiedVersion_ == scene_->liveVersion()) return;
  notifiedVersion_ = scene_->liveVersion();
  // By index: an enable or disable may create components, which only append to the order.
  const std::vector<Id>& order = scene_->componentOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    Component* c = scene_->TryComponent(order[i]);
    if (c == nullptr || !c->started_) continue;
    const bool live = c->gameObject().activeInHierarchy();
    if (live == c->live_) continue;
    c->live_ = live;
    if (live) {
      Guarded(*c, "enable", [c] { c->OnEnable(); });
    } else {
      Guarded(*c, "disable", [c] { c->OnDisable(); });
    }
  }
}

void Runtime::RunUpdates(std::uint64_t before) {
  RunLivenessChanges();
  ForEachLive(before, [this](Component& c) {
    if (!c.started_) {
      // Its object became live during this frame: start it before its first frame step.
      const Id id = c.id();
      RunStart(c);
      // The start may have switched its own object off.
      if (scene_->TryComponent(id) == nullptr || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.frameStep_) Guarded(c, "frame step", [&c] { c.Update(); });
  });
}

void Runtime::RestoreSaved() {
  for (const Id id : scene_->componentOrder()) {
    Component* c = scene_->TryComponent(id);
    if (c != nullptr && !c->gameObject().isTemplate())
      Guarded(*c, "restore", [c] { c->Restore(); });
  }
}

void Runtime::StartPhase() {
  BeginFrame(-std::numeric_limits<double>::infinity());
  // Starts may create components (class-wide accessors do) or switch objects on, also ones
  // the pass has gone by; those start in this phase too.
  for (int started = 1; started > 0;) started = RunStarts(scene_->nextSequence());
  RunRemovals();
  input_.ClearAccelerationReadings();
}

void Runtime::Step(double dt) {
  const double previousTime = time_;
  deltaTime_ = static_cast<float>(dt);
  time_ += dt;
  ++frame_;
  BeginFrame(previousTime);
  // Components made during this frame wait for the next one.
  const std::uint64_t before = scene_->nextSequence();
  RunStarts(before);
  RunUpdates(before);
  StepRoutines();
  RunRemovals();
  input_.ClearAccelerationReadings();
  prefs_->Tick();
}

void Runtime::Pause() {
  if (paused_) return;
  paused_ = true;
  sound_->PauseAll();
  for (OpenFeed& open : feeds_) Apply(open);
  (void)prefs_->Save();
}

void Runtime::Resume() {
  if (!paused_) return;
  paused_ = false;
  sound_->ResumeAll();
  for (OpenFeed& open : feeds_) Apply(open);
}

RoutineId Runtime::StartRoutine(const Component& owner, std::unique_ptr<FrameRoutine> routine) {
  bool more = false;
  Guarded(owner, "routine", [&] { more = routine->MoveNext(); });
  if (!more) return 0;
  const RoutineId id = nextRoutine_++;
  routines_.push_back(
      RunningRoutine{id, ComponentRefBase(scene_.get(), owner.id()), std::move(routine), frame_});
  return id;
}

void Runtime::StopRoutine(RoutineId id) {
  for (auto& r : routines_) {
    if (r.id == id) r.stopped = true;
  }
}

bool Runtime::IsRoutineRunning(RoutineId id) const {
  return id != 0 && std::any_of(routines_.begin(), routines_.end(), [id](const RunningRoutine& r) {
           return r.id == id && r.running();
         });
}

std::size_t Runtime::runningRoutines() const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(), [](const RunningRoutine& r) { return r.running(); }));
}

void Runtime::StepRoutines() {
  // Routines started during this frame had their first step already; they go on next frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (!r.running() || r.startedInFrame == frame_) continue;
    Component* owner = r.owner.TryGet();
    if (owner == nullptr) {
      r.routine.reset();
      continue;
    }
    bool more = false;
    // The step may start routines and grow the list: hold the routine, not the element.
    FrameRoutine* routine = r.routine.get();
    Guarded(*owner, "routine", [&] { more = routine->MoveNext(); });
    if (!more) routines_[i].routine.reset();
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RunningRoutine& r) { return !r.running(); }),
                  routines_.end());
}

void Runtime::RunRemovals() {
  // Split in place into the list kept for the run: a removal costs no heap allocation.
  dueRemovals_.clear();
  auto kept = removals_.begin();
  for (const PendingRemoval& p : removals_) {
    if (p.due > time_ + kTimeTolerance) {
      *kept++ = p;
    } else {
      dueRemovals_.push_back(p.object);
    }
  }
  removals_.erase(kept, removals_.end());
  for (const ObjectRef& object : dueRemovals_) scene_->DestroyNow(object.id());
}

void Runtime::ReportFault(const Component& component, std::string_view entry, const char* what,
                          bool missingReference) {
  std::string text = component.Class().name + " on " + Quoted(component.gameObject().Path()) +
                     ": " + std::string(entry) + " failed";
  if (what != nullptr) text += std::string(": ") + what;
  if (missingReference) text += UnsetReferences::Of(component).Note();
  log_.Error(std::move(text));
}

bool Runtime::Invoke(Component& target, const OperationInfo& operation, const OpArg& arg) {
  return Guarded(target, operation.name, [&] { operation.invoke(target, arg); });
}

void Runtime::Tap(ObjectRef object) {
  // Only what the player can see can be tapped, as only a live button can be pressed.
  const GameObject* target = object.TryGet();
  if (target == nullptr || !target->activeInHierarchy()) return;
  // What was made or switched on since the last frame starts before it takes input, as it
  // would before its first frame.
  RunStarts(scene_->nextSequence());
  const std::vector<Id> components = target->components();
  for (const Id id : components) {
    if (Component* c = scene_->TryComponent(id)) Guarded(*c, "tap", [c] { c->OnTap(); });
  }
}

ObjectRef Runtime::Instantiate(const TemplateRef& original, Vec3 position, Quat rotation) {
  const ObjectRef made = scene_->CloneTree((*original.root).id());
  made->SetPosition(position);
  made->SetRotation(rotation);
  return made;
}

void Runtime::Destroy(ObjectRef object, float delay) {
  (void)*object;  // removing nothing is a fault like any other use of an empty reference
  removals_.push_back(PendingRemoval{object, time_ + std::max(0.0F, delay)});
}

CameraFeed& Runtime::OpenCamera() {
  feeds_.push_back(OpenFeed{cameras_->OpenDefault()});
  return *feeds_.back().feed;
}

void Runtime::RunCamera(CameraFeed& feed, bool wanted) {
  for (OpenFeed& open : feeds_) {
    if (open.feed.get() != &feed) continue;
    open.wanted = wanted;
    Apply(open);
  }
}

void Runtime::Apply(OpenFeed& open) {
  const bool run = open.wanted && !paused_;
  if (run == open.running) return;
  open.running = run;
  if (run) {
    open.feed->Play();
    log_.Info("camera: started");
  } else {
    open.feed->Stop();
    log_.Info("camera: stopped");
  }
}

}  // namespace wp
