#include "fuzz/HostileReaders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/StepCounterConfig.h"
#include "app/Script.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/StoreLock.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SettingsFileReader.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/PedometerReaders.h"
#include "fuzz/PictureReaders.h"
#include "fuzz/RenderOptionsReader.h"

namespace wp::fuzz {

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(WANDERPET_SOURCE_DIR) / "Assets";

/// A scene that loads is also started and run for a few frames, as `sim` would.
void ReadScene(std::string_view bytes) {
  const fs::path file = WriteInput(bytes, "fuzz.scene.json");
  RunCommand({"sim", "--scene", file.string(), "--frames", "3"});
}

void ReadSettings(std::string_view bytes) {
  const fs::path file = WriteInput(bytes, "StepCounterConfig.json");
  ClassRegistry classes;
  game::RegisterGameClasses(classes);
  AssetLibrary assets(kAssets, classes);
  try {
    (void)ReadSettingsFile(file, game::StepCounterConfig::StaticClass(), classes, assets);
  } catch (const SceneError&) {
  } catch (const FieldError&) {
  }
}

/// Whatever the store makes of the file, what it then saves must read back as a store: a save
/// the next start sets aside would lose the player's values.
void ReadStore(std::string_view bytes) {
  const fs::path file = WriteInput(bytes, "prefs.json");
  const Log log;
  {
    PreferenceStore store(file, log, [] { return 0.0; });
    store.SetInt("FuzzKey", store.GetInt("FuzzKey") == 1 ? 2 : 1);
    if (!store.Save()) std::abort();
  }
  const fs::path lock = StoreLock::LockFileOf(file);
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".unreadable-") != std::string::npos ||
        name.find(".original-") != std::string::npos) {
      fs::remove(entry.path());
    }
  }
  const PreferenceStore again(file, log, [] { return 0.0; });
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path() != file && entry.path() != lock) std::abort();
  }
}

void ReadTrace(std::string_view bytes) {
  const fs::path file = WriteInput(bytes, "fuzz.csv");
  try {
    const TraceAccelerometer trace = TraceAccelerometer::Load(file);
    for (const double t : {-1.0, 0.0, 0.5, 1e9}) (void)trace.ReadingAt(t);
  } catch (const TraceError&) {
  }
}

/// A script is read alone first, to keep long runs out: the whole run on the main scene follows
/// only when it asks for a few frames.
void ReadScript(std::string_view bytes) {
  const std::string text(bytes);
  std::istringstream in(text);
  long frames = 0;
  try {
    for (const app::ScriptLine& line : app::ReadScript(in, "fuzz.jsonl")) {
      frames += line.frames.value_or(0);
    }
  } catch (const app::ScriptError&) {
    return;
  }
  if (frames > 120) return;
  RunCommand({"sim", "--script", "-", "--prefs", (FreshFolder() / "prefs.json").string()}, text);
}

/// An option's value cannot hold a NUL byte: it ends there.
void ApplySet(std::string_view bytes) {
  RunCommand({"sim", "--set", std::string(bytes.substr(0, bytes.find('\0'))), "--frames", "1"});
}

}  // namespace

const std::vector<HostileReader>& HostileReaders() {
  static const std::vector<HostileReader> readers = {
      {"scene", ReadScene},
      {"settings", ReadSettings},
      {"store", ReadStore},
      {"trace", ReadTrace},
      {"script", ReadScript},
      {"set", ApplySet},
      {"svg", ReadSvg},
      {"png", ReadPng},
      {"history", ReadStepHistory},
      {"detector", ReadDetectorSettings},
      {"render", ApplyRenderOptions},
  };
  return readers;
}

const HostileReader& FindHostileReader(std::string_view name) {
  for (const HostileReader& reader : HostileReaders()) {
    if (name == reader.name) return reader;
  }
  std::fprintf(stderr, "no hostile reader called %.*s\n", static_cast<int>(name.size()),
               name.data());
  std::abort();
}

}  // namespace wp::fuzz
