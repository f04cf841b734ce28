// wanderpet_soak: plays the main scene at random for a simulated while and prints what it did,
// the faults logged and the resident size, as one JSON object. Exit status 1 when some error
// was logged or the resident size grew by more than a few percent from the 10th minute.
//
//     wanderpet_soak [MINUTES [SEED]]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Paths.h"
#include "tools/soak/RandomPlay.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  wp::soak::RandomPlayOptions options;
  if (argc > 1) options.minutes = std::atof(argv[1]);
  if (argc > 2) options.seed = std::strtoull(argv[2], nullptr, 10);
  options.assetsRoot = wp::app::AssetsRoot();
  options.walkTrace = fs::path(WANDERPET_SOURCE_DIR) / "tests/data/walk-front-pocket.csv";
  const fs::path folder =
      fs::temp_directory_path() / ("wanderpet-soak-" + std::to_string(options.seed));
  fs::remove_all(folder);
  options.prefs = folder / "prefs.json";

  const wp::soak::RandomPlayReport report = wp::soak::PlayAtRandom(options);
  nlohmann::ordered_json out;
  out["minutes"] = options.minutes;
  out["seed"] = options.seed;
  out["frames"] = report.frames;
  out["clicks"] = report.clicks;
  out["distinctButtons"] = report.buttonsPressed.size();
  out["trashTaps"] = report.trashTaps;
  out["drags"] = report.touches;
  out["walks"] = report.walks;
  out["dailySteps"] = report.dailySteps;
  out["errors"] = report.errors;
  nlohmann::ordered_json resident = nlohmann::ordered_json::object();
  for (const auto& [minute, kb] : report.residentKb)
    resident[std::to_string(static_cast<int>(minute))] = kb;
  out["residentKb"] = resident;
  out["buttons"] = report.buttonsPressed;
  std::cout << out.dump() << '\n';

  bool flat = true;
  if (report.residentKb.count(10) != 0 && report.residentKb.count(60) != 0) {
    flat = report.residentKb.at(60) * 100 <= report.residentKb.at(10) * 105;
  }
  fs::remove_all(folder);
  return report.errors.empty() && flat ? 0 : 1;
}
