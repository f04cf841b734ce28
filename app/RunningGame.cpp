#include "app/RunningGame.h"

#include "engine/core/HapticsService.h"
#include "engine/core/SoundService.h"

namespace wp::app {

RunningGame::RunningGame(std::unique_ptr<sdl::GameWindow> window,
                         std::unique_ptr<GameSession> session, std::unique_ptr<FrameLoop> loop)
    : window_(std::move(window)), session_(std::move(session)), loop_(std::move(loop)) {}

RunningGame::~RunningGame() {
  loop_->Finish();
  // Sounds go before the scene that holds their players, the platform's devices before the
  // window whose library opened them.
  session_->runtime().SetSound(std::make_unique<SilentSoundService>());
  session_->runtime().SetHaptics(std::make_unique<SilentHaptics>());
}

}  // namespace wp::app
