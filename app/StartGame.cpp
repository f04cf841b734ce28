#include "app/StartGame.h"

#include "app/Paths.h"
#include "app/ValuePath.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/StoreLock.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/MixerSoundService.h"
#include "engine/scene/SceneError.h"

namespace wp::app {

namespace {

Boot Booted(const GameSetup& setup, LoopHost& host, std::ostream& err) {
  const SessionOptions& options = setup.session;
  auto session = std::make_unique<GameSession>(options);
  Runtime& rt = session->runtime();
  std::vector<ValuePath> watches = ValuePath::ParseLists(setup.watches, rt.classes());
  session->LoadScene();
  const std::vector<std::string> faults = sdl::AssetCheck::Faults(
      rt.scene(), session->assets().root(), sdl::FrameDrawer::kDefaultFont, rt.log());
  if (!faults.empty()) {
    for (const std::string& fault : faults) err << setup.teller << ": " << fault << '\n';
    return {nullptr, 2};
  }
  std::unique_ptr<sdl::GameWindow> window;
  try {
    window = std::make_unique<sdl::GameWindow>(GameIcon(options.assetsRoot));
  } catch (const sdl::NoDisplayError& e) {
    err << setup.teller << ": " << e.what()
        << "; without a display, run the game headless with `wanderpet sim`\n";
    return {nullptr, 1};
  }
  rt.log().Info("Window open, drawing with the " + window->rendererName() + " renderer");
  rt.SetSound(sdl::MixerSoundService::Open(options.assetsRoot, rt.log()));
  auto loop = std::make_unique<FrameLoop>(*session, *window, host, std::move(watches));
  host.BeforeStart(rt);
  loop->Start();
  Boot boot;
  boot.game = std::make_unique<RunningGame>(std::move(window), std::move(session), std::move(loop));
  return boot;
}

}  // namespace

Boot StartGame(const GameSetup& setup, LoopHost& host, std::ostream& err) {
  try {
    return Booted(setup, host, err);
  } catch (const SceneError& e) {
    err << setup.teller << ": " << e.what() << '\n';
  } catch (const TraceError& e) {
    err << setup.teller << ": " << e.what() << '\n';
  } catch (const PathError& e) {
    err << setup.teller << ": --watch " << e.what() << '\n';
  } catch (const PrefsFileError& e) {
    err << setup.teller << ": --prefs " << e.what() << '\n';
  } catch (const PrefsReadError& e) {
    // As a failed save: the run could not keep its values, and nothing in the way is bad input.
    err << setup.teller << ": --prefs " << e.what() << '\n';
    return {nullptr, 1};
  } catch (const StoreInUseError& e) {
    err << setup.teller << ": " << e.what() << '\n';
    return {nullptr, 1};
  }
  return {nullptr, 2};
}

}  // namespace wp::app
