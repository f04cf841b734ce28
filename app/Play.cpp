#include "app/Play.h"

#include <sstream>

#include "app/Simulator.h"

namespace wp::app {

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  SimOptions sim;
  sim.session = options.session;
  sim.frames = 180;
  sim.watches = {
      "GameLogic.gameState,GameLogic.Happyness,GameLogic.orange,GameLogic.blue,GameLogic.green,"
      "GameLogic.Steps"};
  std::istringstream noInput;
  return RunSim(sim, noInput, out, err);
}

}  // namespace wp::app
