#include "app/Play.h"

#include <sstream>

#include "app/RepeatedFaultFilter.h"
#include "app/Simulator.h"

namespace wp::app {

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  SimOptions sim;
  sim.session = options.session;
  // A person reads this log: a fault of every frame is shown once, then counted.
  sim.session.logFilter = [](Log::Sink sink, const Runtime& runtime) {
    return RepeatedFaultFilter::Wrap(std::move(sink), [&runtime] { return runtime.time(); });
  };
  sim.frames = 180;
  sim.watches = {
      "GameLogic.gameState,GameLogic.Happyness,GameLogic.orange,GameLogic.blue,GameLogic.green,"
      "GameLogic.Steps"};
  std::istringstream noInput;
  return RunSim(sim, noInput, out, err);
}

}  // namespace wp::app
