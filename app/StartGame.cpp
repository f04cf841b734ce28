/*
 * Runs the boot's stages back to back, holding the caller until they are over.
 */
#include "app/StartGame.h"

#include "app/GameBoot.h"

namespace wp::app {

Boot StartGame(const GameSetup& setup, LoopHost& host, std::ostream& err) {
  GameBoot boot(setup, host);
  while (!boot.Step(err)) {
  }
  return boot.Take();
}

}  // namespace wp::app
