#pragma once

#include <string>

#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/GameLogic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game::testing {

/// A runtime with the game's classes and a hub on an inactive object: the hub's own frame step
/// never runs, so a test sets gameState, arToggle and npcToggle by hand and they stay put.
struct StillHub {
  wp::Runtime rt;
  wp::LogCollector log;
  wp::Ref<GameLogic> hub;

  StillHub() {
    RegisterGameClasses(rt.classes());
    rt.log().AddSink(log.AsSink());
    const wp::ObjectRef game = rt.CreateObject("Game");
    game->SetActive(false);
    hub = game->AddComponent<GameLogic>();
  }

  /// Whether some error line contains `part` (the runtime's report of a fault).
  [[nodiscard]] bool LoggedError(const std::string& part) const {
    for (const wp::LogEntry& e : log.entries()) {
      if (e.level == wp::LogLevel::kError && e.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace game::testing
