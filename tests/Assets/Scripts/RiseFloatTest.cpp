#include "Assets/Scripts/RiseFloat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/UiRect.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/TextLabel.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

/// A float resting at (500, 300) of a panel, hidden until a rise comes.
class RiseFloatTest : public ::testing::Test, public testing::StillHub {
 protected:
  RiseFloatTest() {
    panel = rt.CreateObject("Panel");
    panel->rect = wp::UiRect{};
    const wp::ObjectRef object = rt.CreateObject("Rise");
    object->SetParent(panel);
    object->rect = wp::UiRect{{0, 0}, {500, 300}, {160, 60}};
    object->SetActive(false);
    rise = object->AddComponent<RiseFloat>();
    rise->label = object->AddComponent<wp::TextLabel>();
    rise->fade = object->AddComponent<wp::FadeGroup>();
    rise->duration = 1;
    rise->riseHeight = 80;
    rt.StartPhase();
  }
  void Seconds(float s) {
    for (long i = 0; i < std::lround(s * 10); ++i) rt.Step(0.1);
  }
  [[nodiscard]] bool Shown() const { return rise->gameObject().activeInHierarchy(); }
  [[nodiscard]] float Y() const { return rise->gameObject().rect->position.y; }
  [[nodiscard]] std::string Text() const { return rise->label->text; }

  wp::ObjectRef panel;
  wp::Ref<RiseFloat> rise;
};

TEST_F(RiseFloatTest, RisesWithinASecondAddUpIntoOneLabel) {
  rise->Add(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Text(), "+1");
  Seconds(0.3F);
  const float climbed = Y();
  EXPECT_LT(climbed, 300);
  rise->Add(2);
  EXPECT_EQ(Text(), "+3");
  EXPECT_EQ(Y(), climbed) << "the float goes on from where it is";
  Seconds(0.5F);
  EXPECT_LT(Y(), climbed);
  EXPECT_LT(rise->fade->alpha, 1);
  EXPECT_GT(rise->fade->alpha, 0);

  // A second after its first rise it has gone, back at its place, and the next rise is new.
  Seconds(0.2F);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Y(), 300);
  EXPECT_EQ(rise->total(), 0);
  rise->Add(5);
  EXPECT_EQ(Text(), "+5");
  EXPECT_EQ(rise->fade->alpha, 1);
}

TEST_F(RiseFloatTest, NothingFloatsWhereNobodyLooks) {
  panel->SetActive(false);
  rise->Add(4);
  EXPECT_EQ(rise->total(), 0);
  EXPECT_FALSE(rise->gameObject().activeSelf());

  // A float under way ends with its screen: it is not kept for when the screen comes back.
  panel->SetActive(true);
  rise->Add(4);
  Seconds(0.2F);
  panel->SetActive(false);
  Seconds(0.1F);
  EXPECT_EQ(rise->total(), 0);
  EXPECT_EQ(Y(), 300);
  panel->SetActive(true);
  Seconds(0.1F);
  EXPECT_FALSE(Shown());
}

TEST_F(RiseFloatTest, AOneOffCopyRemovesItselfWhenItEnds) {
  rise->removeWhenDone = true;
  const wp::ObjectRef object = rise->object();
  rise->Add(10);
  Seconds(1.1F);
  EXPECT_FALSE(object.IsValid());
}

}  // namespace
}  // namespace game
