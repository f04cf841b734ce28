/*
 * Boots the game as a state machine: each Step call runs the stage held in next_ through Run, then
 * moves on, repeats that stage or ends the boot. Later stages use what earlier ones left in the
 * members, so their order matters: the watches need the session's classes, and the loop needs both
 * the session and the window. A failure becomes text on `err` and an exit status in boot_, and the
 * finished game is handed over through Take once Step has returned true.
 */
#include "app/GameBoot.h"

#include <exception>
#include <utility>

#include "app/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/StoreLock.h"
#include "engine/platform/headless/TraceAccelerometer.h"
#include "engine/platform/sdl/AssetCheck.h"
#include "engine/platform/sdl/FrameDrawer.h"
#include "engine/platform/sdl/MixerSoundService.h"
#include "engine/scene/SceneError.h"

namespace wp::app {

GameBoot::GameBoot(GameSetup setup, LoopHost& host) : setup_(std::move(setup)), host_(host) {}

bool GameBoot::Step(std::ostream& err) {
  // A boot that is over stays over: further calls leave the status and the game as they are.
  if (next_ == Stage::kDone) return true;
  const Stage stage = next_;
  Outcome outcome = Outcome::kStop;
  // Bad input is the presumed cause of a failure, so 2 stands unless a handler below sets 1. A
  // stage that returns kStop without throwing, as for a broken picture, keeps it too.
  boot_.status = 2;
  try {
    outcome = Run(stage, err);
  } catch (const SceneError& e) {
    err << setup_.teller << ": " << e.what() << '\n';
  } catch (const TraceError& e) {
    err << setup_.teller << ": " << e.what() << '\n';
  } catch (const PathError& e) {
    err << setup_.teller << ": --watch " << e.what() << '\n';
  } catch (const PrefsFileError& e) {
    err << setup_.teller << ": --prefs " << e.what() << '\n';
  } catch (const PrefsReadError& e) {
    // As a failed save: the run could not keep its values, and nothing in the way is bad input.
    err << setup_.teller << ": --prefs " << e.what() << '\n';
    boot_.status = 1;
  } catch (const StoreInUseError& e) {
    err << setup_.teller << ": " << e.what() << '\n';
    boot_.status = 1;
  } catch (const std::exception& e) {
    // Nothing the player gave: the machine's (memory, a file system's fault).
    err << setup_.teller << ": " << e.what() << '\n';
    boot_.status = 1;
  }
  if (outcome == Outcome::kStop) {
    next_ = Stage::kDone;
    return true;
  }
  boot_.status = 0;
  // Relies on Stage being declared in boot order with kDone last: kWindow (5) leads to kSound (6),
  // and kFirstFrame to kDone. On kAgain next_ stays put, so the next call resumes the same stage.
  if (outcome == Outcome::kNext) next_ = static_cast<Stage>(static_cast<int>(stage) + 1);
  return next_ == Stage::kDone;
}

GameBoot::Outcome GameBoot::Run(Stage stage, std::ostream& err) {
  switch (stage) {
    case Stage::kSession:
      session_ = std::make_unique<GameSession>(setup_.session);
      return Outcome::kNext;
    case Stage::kWatches:
      watches_ = ValuePath::ParseLists(setup_.watches, session_->runtime().classes());
      return Outcome::kNext;
    case Stage::kSceneFile:
      session_->ReadScene();
      return Outcome::kNext;
    case Stage::kScene:
      return session_->BuildScene(kComponentsAStep) ? Outcome::kNext : Outcome::kAgain;
    case Stage::kPictures: {
      // Every picture is tried before any window opens, so that a broken one is told at once.
      Runtime& rt = session_->runtime();
      if (!check_) {
        // Held in a member because the check spans several steps and must keep its place between
        // them.
        check_ = std::make_unique<sdl::AssetCheck>(rt.scene(), session_->assets().root(),
                                                   sdl::FrameDrawer::kDefaultFont, rt.log());
      }
      if (!check_->Next(kFilesAStep)) return Outcome::kAgain;
      for (const std::string& fault : check_->faults())
        err << setup_.teller << ": " << fault << '\n';
      const bool clean = check_->faults().empty();
      check_.reset();
      return clean ? Outcome::kNext : Outcome::kStop;
    }
    case Stage::kWindow:
      // Caught here rather than in Step to add the headless hint; the status is 1, as the input is
      // not at fault.
      try {
        window_ = std::make_unique<sdl::GameWindow>(GameIcon(setup_.session.assetsRoot));
      } catch (const sdl::NoDisplayError& e) {
        err << setup_.teller << ": " << e.what()
            << "; without a display, run the game headless with `wanderpet sim`\n";
        boot_.status = 1;
        return Outcome::kStop;
      }
      session_->runtime().log().Info("Window open, drawing with the " + window_->rendererName() +
                                     " renderer");
      return Outcome::kNext;
    case Stage::kSound:
      if (!host_.SoundAtBoot()) return Outcome::kNext;
      session_->runtime().SetSound(
          sdl::MixerSoundService::Open(setup_.session.assetsRoot, session_->runtime().log()));
      return Outcome::kNext;
    case Stage::kStart:
      loop_ = std::make_unique<FrameLoop>(*session_, *window_, host_, std::move(watches_));
      host_.BeforeStart(session_->runtime());
      loop_->StartPhase();
      return Outcome::kNext;
    case Stage::kFirstFramePictures:
      return loop_->MakeFirstFrameAhead(kPicturesAStep) ? Outcome::kNext : Outcome::kAgain;
    case Stage::kFirstFrame:
      loop_->FirstFrame();
      // Moving the pointers leaves the window and the session where they are, so the references
      // the loop took at kStart stay good.
      boot_.game =
          std::make_unique<RunningGame>(std::move(window_), std::move(session_), std::move(loop_));
      return Outcome::kNext;
    case Stage::kDone:
      break;
  }
  return Outcome::kStop;
}

Boot GameBoot::Take() {
  return std::move(boot_);
}

}  // namespace wp::app
