#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/Forward.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OpArg.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace wp {

/// Names a running frame routine; 0 names none.
using RoutineId = std::uint64_t;

/// The context the game runs in: it owns the scene, the services and the clock, and runs the
/// frame loop. There is no global state; tests make their own Runtime.
///
/// One frame (Step): the accelerometer source is sampled (the newest reading, and every reading
/// since the previous frame) and camera feeds are pulled; every
/// live component not yet started runs its Start; when what is live has changed, every started
/// component whose object became live gets OnEnable and every one whose object stopped being
/// live gets OnDisable, in creation order; every live started component whose class has a frame
/// step of its own (ClassInfo::frameStep) runs its Update, in
/// creation order; the routines started
/// before this frame take one step; then the removals due at the end of this frame happen. Whatever
/// a start, frame step, operation, listener, tap handler or routine step throws is caught, logged
/// at error level naming the component and the entry point, and the loop goes on with the next
/// call.
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  [[nodiscard]] Scene& scene() { return *scene_; }
  [[nodiscard]] ClassRegistry& classes() { return classes_; }
  [[nodiscard]] const Log& log() const { return log_; }
  [[nodiscard]] Log& log() { return log_; }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] PreferenceStore& prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<PreferenceStore> prefs);
  [[nodiscard]] const DateService& date() const { return *date_; }
  void SetDate(std::unique_ptr<DateService> date);
  [[nodiscard]] const WallClock& wallClock() const { return *clock_; }
  void SetWallClock(std::unique_ptr<WallClock> clock);
  void SetCameras(std::unique_ptr<CameraService> cameras);
  [[nodiscard]] SoundService& sound() { return *sound_; }
  void SetSound(std::unique_ptr<SoundService> sound);
  [[nodiscard]] HapticsService& haptics() { return *haptics_; }
  void SetHaptics(std::unique_ptr<HapticsService> haptics);
  /// Readings by time replace whatever the platform set on input() at each frame's start.
  void SetAccelerometer(std::unique_ptr<AccelerometerSource> source);

  // --- Clock ---------------------------------------------------------------------------
  /// Seconds since the previous frame (during the start phase: the frame time to come).
  [[nodiscard]] float deltaTime() const { return deltaTime_; }
  void SetDeltaTime(float dt) { deltaTime_ = dt; }
  /// The sum of the frame times so far.
  [[nodiscard]] double time() const { return time_; }
  /// Frame steps run so far; 0 during the start phase.
  [[nodiscard]] int frameCount() const { return frame_; }

  // --- Frame loop ----------------------------------------------------------------------
  /// Runs Restore of every component outside templates, in creation order: once, after the
  /// scene is loaded and before anything the command line gives it or any start.
  void RestoreSaved();
  /// Runs the start of every live component, also of those that starts create, then the
  /// removals due; the scene is ready for its first frame.
  void StartPhase();
  /// One frame of `dt` seconds. Components see it as a float; the clock sums it exactly, so a
  /// replayed trace and the printed time agree on when each frame happens.
  void Step(double dt);

  /// The game goes to the background: the preference store is saved now, sound holds, and the
  /// platform runs no frame steps until Resume.
  void Pause();
  void Resume();
  [[nodiscard]] bool paused() const { return paused_; }

  /// Starts a routine owned by `owner`: its first step runs now, inside this call; later steps
  /// once per frame while the owner exists. Returns 0 when the routine ended in its first step.
  RoutineId StartRoutine(const Component& owner, std::unique_ptr<FrameRoutine> routine);
  RoutineId StartRoutine(const Component& owner, Routine routine);
  /// Ends a routine before its next step; unknown or finished ids are ignored.
  void StopRoutine(RoutineId id);
  [[nodiscard]] bool IsRoutineRunning(RoutineId id) const;
  [[nodiscard]] std::size_t runningRoutines() const;

  /// Runs one entry point of `component`; a throw is logged as "{class} on '{path}': {entry}
  /// failed: {what}" and swallowed. Returns whether the call completed.
  template <class Call>
  bool Guarded(const Component& component, std::string_view entry, Call&& call) {
    try {
      call();
      return true;
    } catch (const MissingReferenceError& fault) {
      ReportFault(component, entry, fault.what(), true);
    } catch (const std::exception& fault) {
      ReportFault(component, entry, fault.what(), false);
    } catch (...) {
      ReportFault(component, entry, nullptr, false);
    }
    return false;
  }
  /// Calls a public operation as a control's press would, inside Guarded.
  bool Invoke(Component& target, const OperationInfo& operation, const OpArg& arg);
  /// Delivers a tap to every component of a live `object` (their OnTap), each inside Guarded;
  /// an object that is not live, or gone, takes no taps.
  void Tap(ObjectRef object);

  // --- Objects -------------------------------------------------------------------------
  ObjectRef CreateObject(std::string name) { return scene_->CreateObject(std::move(name)); }
  /// A new top-level object named `name` carrying a new T.
  template <class T>
  Ref<T> CreateObjectWith(std::string name) {
    return CreateObject(std::move(name))->AddComponent<T>();
  }
  /// A live copy of a template at the top level, at a world position and rotation.
  ObjectRef Instantiate(const TemplateRef& original, Vec3 position, Quat rotation);
  /// Removes an object at the end of the current frame, or `delay` seconds from now.
  void Destroy(ObjectRef object, float delay = 0);
  /// The first live component of class T in creation order; empty when there is none.
  template <class T>
  [[nodiscard]] Ref<T> FindComponent() {
    const Component* first = scene_->FirstLiveComponent(T::StaticClass());
    return first == nullptr ? Ref<T>() : Ref<T>(scene_.get(), first->id());
  }

  /// The cache behind a class-wide accessor of class T (see ClassWide).
  template <class T>
  Ref<T>& ClassWideSlot() {
    std::any& slot = classWide_[std::type_index(typeid(T))];
    if (!slot.has_value()) slot = Ref<T>();
    return std::any_cast<Ref<T>&>(slot);
  }

  /// How the device is turned in the room (a gyroscope's or the browser's device orientation:
  /// the turn from the room's axes to the device's, whose x is to the screen's right, y up the
  /// screen and z out of it); none on a device that cannot tell, and in `sim`. The platform
  /// sets it before each frame.
  void SetDeviceTurn(std::optional<Quat> turn) { deviceTurn_ = turn; }
  [[nodiscard]] std::optional<Quat> deviceTurn() const { return deviceTurn_; }

  /// A feed of the default camera, owned by the runtime and pulled once a frame. It runs only
  /// while it is wanted (RunCamera) and the game is not paused.
  CameraFeed& OpenCamera();
  /// Whether `feed` (one of OpenCamera's) should run: its image is on the screen. Starting and
  /// stopping it are logged as "camera: started" and "camera: stopped".
  void RunCamera(CameraFeed& feed, bool wanted);

 private:
  struct RunningRoutine {
    RoutineId id = 0;
    ComponentRefBase owner;
    std::unique_ptr<FrameRoutine> routine;
    int startedInFrame = 0;
    /// Stopped by id: takes no more steps and is released after the routine pass, since it
    /// may be the very routine whose step is running.
    bool stopped = false;

    [[nodiscard]] bool running() const { return routine != nullptr && !stopped; }
  };
  struct PendingRemoval {
    ObjectRef object;
    double due = 0;
  };

  /// Logs a fault caught by Guarded; a missing reference also names the unset references.
  void ReportFault(const Component& component, std::string_view entry, const char* what,
                   bool missingReference);
  /// Samples the accelerometer: the readings after `previousTime` up to now.
  void BeginFrame(double previousTime);
  void RunStart(Component& c);
  /// Brings the list of live components up to date with the scene.
  void RefreshLive();
  /// Visits the live components created before `before`, in creation order. A visit that
  /// changes what is live goes on after the visited one in the new list, as a walk over every
  /// component asking each whether it is live would.
  template <class Visit>
  void ForEachLive(std::uint64_t before, Visit&& visit);
  /// Returns how many components it started.
  int RunStarts(std::uint64_t before);
  void RunUpdates(std::uint64_t before);
  /// OnEnable and OnDisable for the started components whose liveness changed since last time.
  void RunLivenessChanges();
  void StepRoutines();
  void RunRemovals();

  ClassRegistry classes_;
  Log log_;
  std::unique_ptr<Scene> scene_;
  Input input_;
  Random random_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<DateService> date_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<CameraService> cameras_;
  std::unique_ptr<SoundService> sound_;
  std::unique_ptr<HapticsService> haptics_;
  std::unique_ptr<AccelerometerSource> accel_;
  struct OpenFeed {
    std::unique_ptr<CameraFeed> feed;
    bool wanted = false;
    bool running = false;
  };
  /// Plays or stops a feed as its wish and the pause say.
  void Apply(OpenFeed& open);
  std::vector<OpenFeed> feeds_;
  std::optional<Quat> deviceTurn_;
  std::vector<RunningRoutine> routines_;
  RoutineId nextRoutine_ = 1;
  std::vector<PendingRemoval> removals_;
  std::vector<ObjectRef> dueRemovals_;
  /// The components on live objects, in creation order, as of the scene's liveVersion.
  std::vector<Component*> live_;
  /// The scene's liveVersion when OnEnable and OnDisable were last handed out.
  std::uint64_t notifiedVersion_ = 0;
  std::uint64_t liveVersion_ = ~std::uint64_t{0};
  /// A component with no frame step has started: the list drops it at the next refresh.
  bool idleFound_ = false;
  /// Whether some live component may still be waiting for its start.
  bool startsDue_ = true;
  /// A Ref<T> for each class T with a class-wide accessor.
  std::unordered_map<std::type_index, std::any> classWide_;
  float deltaTime_ = 1.0F / 60.0F;
  double time_ = 0;
  int frame_ = 0;
  bool paused_ = false;
};

}  // namespace wp
