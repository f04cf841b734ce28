#include "engine/platform/sdl/SensorAccelerometer.h"

namespace wp::sdl {

std::unique_ptr<SensorAccelerometer> SensorAccelerometer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
      return std::unique_ptr<SensorAccelerometer>(new SensorAccelerometer(sensor));
    }
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return nullptr;
}

SensorAccelerometer::~SensorAccelerometer() {
  SDL_SensorClose(sensor_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

std::optional<Vec3> SensorAccelerometer::Read() const {
  float data[3] = {0, 0, 0};
  if (SDL_SensorGetData(sensor_, data, 3) != 0) return std::nullopt;
  // SDL reports m/s² with gravity pointing up, away from the earth (+z for a phone flat on its
  // back); the game reads g with gravity pointing down, (0, 0, -1) for that phone.
  return -Vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace wp::sdl
