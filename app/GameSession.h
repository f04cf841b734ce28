#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneBuild.h"

namespace wp::app {

/// How a run of the game is set up, whatever drives it (the simulator, the window, a test).
struct SessionOptions {
  std::filesystem::path scene;
  std::filesystem::path assetsRoot;
  /// The preference store file; none: a store held in memory and thrown away.
  std::optional<std::filesystem::path> prefs;
  /// The date the date service reports ("yyyyMMdd"); none: the real local date.
  std::optional<std::string> today;
  /// The local date and time at the start (seconds since 1970), the clock then running with
  /// the game's time; none: the device's clock. Without `today` the date follows it.
  std::optional<std::int64_t> now;
  std::uint64_t seed = 1;
  /// The camera feed source: "auto", "test" or a source description.
  std::string camera = "test";
  /// Accelerometer readings from a recorded trace instead of the platform's.
  std::optional<std::filesystem::path> accelTrace;
  /// Placed between the runtime's log and log(), when set: given log()'s sink and the runtime,
  /// returns the sink the runtime writes to.
  std::function<Log::Sink(Log::Sink, const Runtime&)> logFilter;
  /// The clock, in seconds, that the store's autosave period runs on; none: the game's time,
  /// so that a simulated run saves as a played one does. A played game gives the wall's: its
  /// game time falls behind when frames come late, and the player's steps must not wait.
  std::function<double()> autosaveClock;

  /// A seed of its own for each run: a player expects another game each time.
  [[nodiscard]] static std::uint64_t FreshSeed();
};

/// A runtime with the game's classes and the chosen services, and the scene loaded into it.
/// Every log line is kept in log() from the moment the session exists.
class GameSession {
 public:
  /// Sets up the services; throws TraceError for a bad accelerometer trace file.
  explicit GameSession(const SessionOptions& options);
  /// Loads the scene and restores what the game keeps in the store; throws SceneError with
  /// the first fault of the file.
  void LoadScene();
  /// LoadScene in parts, for a host that boots a step at a time: the scene file read, then the
  /// scene built from it, up to `components` components' fields a call (SceneBuild); true once
  /// it is built and what the game keeps restored. Throws SceneError as LoadScene does.
  void ReadScene();
  bool BuildScene(std::size_t components);

  [[nodiscard]] Runtime& runtime() { return *runtime_; }
  [[nodiscard]] AssetLibrary& assets() { return *assets_; }
  [[nodiscard]] LogCollector& log() { return log_; }
  [[nodiscard]] const SessionOptions& options() const { return options_; }

 private:
  SessionOptions options_;
  LogCollector log_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<AssetLibrary> assets_;
  nlohmann::ordered_json sceneFile_;  ///< between ReadScene and the scene built
  std::unique_ptr<SceneBuild> build_;
};

}  // namespace wp::app
