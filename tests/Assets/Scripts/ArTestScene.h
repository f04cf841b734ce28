#pragma once

#include <cstddef>
#include <string>

#include "Assets/Scripts/GameClasses.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRef.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Collider.h"

namespace game::testing {

/// A runtime with the game's classes, its log collected, and (when asked) a working hub on
/// the AR screen with the camera view on; the hub drains nothing during a test.
struct ArTestScene {
  wp::Runtime rt;
  wp::LogCollector log;
  wp::Ref<GameLogic> hub;

  explicit ArTestScene(bool withHub = true) {
    RegisterGameClasses(rt.classes());
    rt.log().AddSink(log.AsSink());
    if (withHub) hub = MakeHub();
  }

  wp::Ref<GameLogic> MakeHub() {
    wp::Ref<GameLogic> made = rt.CreateObjectWith<GameLogic>("Game");
    made->greenBar = rt.CreateObjectWith<wp::Bar>("GreenBar");
    made->orangeBar = rt.CreateObjectWith<wp::Bar>("OrangeBar");
    made->blueBar = rt.CreateObjectWith<wp::Bar>("BlueBar");
    made->statReduceTime = 1000;
    made->gameState = ScreenState::kAR;
    made->arToggle = true;
    return made;
  }

  /// A trash template: a collider and a TrashBehavior with this lifeTime.
  wp::TemplateRef MakeTrashTemplate(float lifeTime = 5) {
    const wp::ObjectRef root = rt.CreateObject("Trash");
    root->AddComponent<wp::Collider>();
    root->AddComponent<TrashBehavior>()->lifeTime = lifeTime;
    rt.scene().MarkTemplate(root.id());
    return wp::TemplateRef{root};
  }

  /// Live trash items.
  [[nodiscard]] std::size_t Items() {
    return rt.scene().LiveComponents(TrashBehavior::StaticClass()).size();
  }

  /// Error lines logged so far that contain `part`.
  [[nodiscard]] int Errors(const std::string& part) const {
    int n = 0;
    for (const wp::LogEntry& e : log.entries()) {
      if (e.level == wp::LogLevel::kError && e.text.find(part) != std::string::npos) ++n;
    }
    return n;
  }
};

}  // namespace game::testing
