#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Assets/Scripts/RiseFloat.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Runtime.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/UiLayout.h"
#include "tests/support/ArUntilAPiece.h"
#include "tests/support/MainSceneOptions.h"

namespace {

/// A piece of trash tapped where the camera sees it at the screen's edge or corner: its "+10"
/// floats from just inside, and all of it stays on the screen to the end of its climb.
TEST(MainSceneTrashRise, APieceAtTheEdgeFloatsItsPointsInsideTheScreen) {
  // Offsets from the middle of the view, as shares of its half width and half height.
  const std::vector<wp::Vec2> edges = {{-0.97F, 0}, {0.97F, 0}, {0, 0.97F}, {-0.97F, -0.97F}};
  for (const wp::Vec2 edge : edges) {
    SCOPED_TRACE(std::to_string(edge.x) + ", " + std::to_string(edge.y));
    wp::app::SessionOptions options = wp::testing::MainSceneOptions();
    options.camera = "test";
    wp::app::GameSession session(options);
    session.LoadScene();
    wp::Runtime& rt = session.runtime();
    const auto items = wp::testing::ArUntilAPiece(rt);
    ASSERT_EQ(items.size(), 1U);

    // Where the camera's view meets the piece's distance, at that share of the view.
    wp::GameObject& piece = items.front()->gameObject();
    const wp::GameObject& camera = *rt.scene().FindObject("MainCamera");
    const float distance = camera.position().z - piece.position().z;
    const float fov = camera.GetComponent<wp::Camera>()->fieldOfView;
    const float halfHeight = distance * std::tan(fov * wp::kDegToRad * 0.5F);
    const float halfWidth = halfHeight * 1080.0F / 1920.0F;
    piece.SetPosition(camera.position() +
                      wp::Vec3(edge.x * halfWidth, edge.y * halfHeight, -distance));
    rt.Tap(piece.ref());

    const auto floats = rt.scene().LiveComponents(game::RiseFloat::StaticClass());
    const game::RiseFloat* rise = nullptr;
    for (const wp::Component* c : floats) {
      const auto* f = dynamic_cast<const game::RiseFloat*>(c);
      if (f->removeWhenDone && f->total() > 0) rise = f;
    }
    ASSERT_NE(rise, nullptr);
    const wp::ObjectRef label = rise->object();
    for (int i = 0; i < 60 && label.IsValid() && label->activeInHierarchy(); ++i) {
      const wp::ScreenRect r = *wp::UiLayout::RectOf(*label);
      EXPECT_GE(r.min().x, 0);
      EXPECT_GE(r.min().y, 0);
      EXPECT_LE(r.max().x, 1080);
      EXPECT_LE(r.max().y, 1920);
      if (HasFailure()) break;
      rt.Step(1.0F / 60.0F);
    }
  }
}

}  // namespace
