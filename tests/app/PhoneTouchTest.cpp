#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "Assets/Scripts/Button_Functions.h"
#include "Assets/Scripts/CloseButtonTutorial.h"
#include "Assets/Scripts/GameLogic.h"
#include "Assets/Scripts/ScreenState.h"
#include "Assets/Scripts/TrashBehavior.h"
#include "Assets/Scripts/TrashPiece.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/FingerRules.h"
#include "engine/widgets/ScreenHull.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TapPicker.h"
#include "engine/widgets/UiLayout.h"
#include "tests/support/MainSceneOptions.h"
#include "tests/support/SimRunner.h"

namespace {

using game::ScreenState::kAR;
using game::ScreenState::kSteps;
using wp::TouchPhase;
using wp::Vec2;

constexpr double kDt = 1.0 / 60;

/// The game's main scene on one screen, played headless with a finger as a phone reads it.
struct PhoneGame {
  explicit PhoneGame(int screen) : session(Options()) {
    session.LoadScene();
    logic = rt().FindComponent<game::GameLogic>();
    logic->gameState = screen;
    logic->arToggle = screen == kAR;
    rt().StartPhase();
    // Past the splash and the welcome popup, which cover the controls.
    rt().FindComponent<game::Button_Functions>()->Splashscreen_Button();
    rt().FindComponent<game::CloseButtonTutorial>()->tutorialPopup->SetActive(false);
    logic->gameState = screen;
    Frames(2);
  }
  static wp::app::SessionOptions Options() { return wp::testing::MainSceneOptions(); }
  wp::Runtime& rt() { return session.runtime(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      fingers.BeginFrame(kDt);
      rt().Step(kDt);
      fingers.EndFrame();
    }
  }
  /// A finger down at `from`, slid to `to` over a few frames, lifted there.
  void Drag(Vec2 from, Vec2 to) {
    fingers.Take({1, TouchPhase::kBegan, from});
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
      fingers.Take({1, TouchPhase::kMoved, from + (to - from) * (static_cast<float>(i) / 4)});
      Frames(1);
    }
    fingers.Take({1, TouchPhase::kEnded, to});
    Frames(2);
  }
  /// The middle of a live object's rectangle on the screen.
  Vec2 CentreOf(const char* path) {
    return wp::UiLayout::RectOf(*rt().scene().FindObject(path))->center;
  }

  wp::app::GameSession session;
  wp::Ref<game::GameLogic> logic;
  wp::FingerRules fingers{rt()};
};

TEST(PhoneTouch, AVerticalDragNeverPagesAndASidewaysOneDoesFromAnywhere) {
  struct Case {
    const char* what;
    Vec2 from;
    Vec2 by;
    bool pages;
  };
  const Case cases[] = {
      {"up, 2 px sideways", {540, 1000}, {2, -60}, false},
      {"down, 10 px sideways", {540, 900}, {-10, 60}, false},
      {"sideways, 60 px", {400, 1000}, {60, 0}, true},
      {"sideways, 60 px from the navigation's steps button", {0, 0}, {60, 0}, true},
      {"a drift on the steps button", {0, 0}, {10, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhoneGame g(kSteps);
    const Vec2 from = c.from == Vec2(0, 0) ? g.CentreOf("UI/Nav/StepsButton") : c.from;
    g.Drag(from, from + c.by);
    EXPECT_EQ(g.logic->gameState != kSteps, c.pages) << g.logic->gameState;
  }
}

TEST(PhoneTouch, TheArrowsPageInTheNavigationBarsOrder) {
  // The bar reads Steps | Clean up | Explore.
  struct Case {
    const char* arrow;
    int from;
    int to;
  };
  using game::ScreenState::kExplore;
  const Case cases[] = {
      {"UI/Nav/NextPageButton", kSteps, kAR},      {"UI/Nav/NextPageButton", kAR, kExplore},
      {"UI/Nav/NextPageButton", kExplore, kSteps}, {"UI/Nav/PrevPageButton", kSteps, kExplore},
      {"UI/Nav/PrevPageButton", kExplore, kAR},    {"UI/Nav/PrevPageButton", kAR, kSteps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
    PhoneGame g(c.from);
    const Vec2 at = g.CentreOf(c.arrow);
    g.Drag(at, at);
    EXPECT_EQ(g.logic->gameState, c.to);
  }
}

/// The first piece of trash spawned on the AR screen, and where it is drawn.
struct ArGame : PhoneGame {
  ArGame() : PhoneGame(kAR) {
    for (int i = 0; i < 600 && !piece.IsValid(); ++i) {
      Frames(1);
      piece = rt().FindComponent<game::TrashBehavior>();
    }
  }
  [[nodiscard]] wp::TapPicker Picker() { return wp::TapPicker(rt()); }
  /// The drawn part of the piece: the object with its picture and collider (the mascot has a
  /// collider of its own).
  [[nodiscard]] const wp::GameObject& Drawn() {
    return rt().FindComponent<game::TrashPiece>()->gameObject();
  }
  /// The outline of the piece's picture on the screen.
  [[nodiscard]] wp::ScreenHull Outline() {
    const wp::GameObject& object = Drawn();
    const Vec2 half = object.GetComponent<wp::SpriteRenderer>()->size * 0.5F;
    std::array<Vec2, wp::ScreenHull::kPoints> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const wp::Vec3 local((i & 1U) != 0 ? half.x : -half.x, (i & 2U) != 0 ? half.y : -half.y, 0);
      corners[i] = *Picker().Project(wp::Vec3(object.LocalToWorld() * glm::vec4(local, 1)));
    }
    return wp::ScreenHull(corners);
  }
  [[nodiscard]] Vec2 Centre() { return *Picker().Project(Drawn().position()); }
  /// The point straight right of the centre that lies `distance` px off the outline.
  [[nodiscard]] Vec2 Beside(float distance) {
    const wp::ScreenHull outline = Outline();
    Vec2 p = Centre();
    while (outline.Distance(p) < distance) p.x += 0.125F;
    return p;
  }

  wp::Ref<game::TrashBehavior> piece;
};

TEST(PhoneTouch, APieceTappedAndSlidIsCollectedAndTheScreenStaysOnAr) {
  ArGame g;
  ASSERT_TRUE(g.piece.IsValid());
  const int points = g.logic->RPoints;
  const Vec2 at = g.Centre();
  g.Drag(at, at + Vec2(30, 0));
  EXPECT_FALSE(g.piece.IsValid());
  EXPECT_EQ(g.logic->RPoints, points + 10);
  EXPECT_EQ(g.logic->gameState, kAR);
}

TEST(PhoneTouch, AFingertipReachesFortyPixelsFromThePictureAndNoFurther) {
  ArGame g;
  ASSERT_TRUE(g.piece.IsValid());
  EXPECT_FALSE(g.Picker().Pick(g.Beside(41)).IsValid());
  EXPECT_EQ(g.Picker().Pick(g.Beside(39)), g.Drawn().ref());
}

}  // namespace

namespace {

TEST(PhoneTouchSim, ScriptedTouchesGoThroughTheFingersRulesOnlyWithTouchPhone) {
  // An almost vertical drag on the steps screen: as written it ends 5 px to the right, which
  // pages; a phone reads it as no swipe.
  const std::string script =
      "{\"touch\": {\"phase\": \"began\", \"x\": 540, \"y\": 1000}, \"frames\": 1}\n"
      "{\"touch\": {\"phase\": \"moved\", \"x\": 543, \"y\": 1030}, \"frames\": 1}\n"
      "{\"touch\": {\"phase\": \"ended\", \"x\": 545, \"y\": 1060}, \"frames\": 1}\n";
  for (const char* mode : {"raw", "phone"}) {
    SCOPED_TRACE(mode);
    const auto r = wp::testing::RunWanderpet(
        {"sim", "--script", "-", "--touch", mode, "--set",
         "GameLogic.gameState=" + std::to_string(kSteps), "--watch", "GameLogic.gameState"},
        script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.lines.back()["watch"]["GameLogic.gameState"],
              std::string(mode) == "raw" ? kAR : kSteps);
  }
  const auto bad = wp::testing::RunWanderpet({"sim", "--touch", "finger"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--touch"), std::string::npos) << bad.err;
}

}  // namespace
