#pragma once

#include <filesystem>
#include <memory>

#include "app/GameSession.h"

namespace wp::bench {

/// The recorded pocket walk under tests/data.
[[nodiscard]] std::filesystem::path WalkTrace();

/// The main scene loaded and started, headless, on a fixed day; walking replays the recorded
/// walk over and over, so that a long benchmark never runs out of it.
[[nodiscard]] std::unique_ptr<app::GameSession> StartMainScene(bool walking, int gameState,
                                                               bool arView);

}  // namespace wp::bench
