// wanderpet_motion_traces: writes the everyday motions that are not walking (NonWalkingMotion)
// as accelerometer traces, one CSV a motion named after it, for `sim --accel-trace` and the
// step table.
//
//     wanderpet_motion_traces FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/motions/NonWalkingMotion.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::cerr << "usage: wanderpet_motion_traces FOLDER\n";
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const wp::NonWalkingMotion::Case& c : wp::NonWalkingMotion::kCases) {
    const fs::path file = folder / (std::string(c.name) + ".csv");
    std::ofstream out(file);
    out << "t,x,y,z\n";
    char line[96];
    for (const auto& r : wp::NonWalkingMotion::Readings(c.kind)) {
      std::snprintf(line, sizeof line, "%.2f,%.6f,%.6f,%.6f\n", r.t, r.a.x, r.a.y, r.a.z);
      out << line;
    }
    out.close();
    if (!out) {
      std::cerr << "wanderpet_motion_traces: could not write " << file.string() << "\n";
      return 1;
    }
    std::cout << file.string() << "\n";
  }
  return 0;
}
