#include "Assets/Scripts/StatRises.h"

#include <gtest/gtest.h>

#include "Assets/Scripts/RiseFloat.h"
#include "Assets/Scripts/ShownStat.h"
#include "engine/core/UiRect.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/TextLabel.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

TEST(ShownStat, IsTheWholeNumberOnTheBar) {
  const struct {
    float stat;
    int shown;
  } cases[] = {{0, 0},     {-3, 0},    {55.9F, 55},    {99.95F, 99},
               {100, 100}, {103, 100}, {70.99999F, 71}};  // ten steps' tenths, as floats add them
  for (const auto& c : cases) EXPECT_EQ(ShownStat(c.stat), c.shown) << c.stat;
}

/// The hub held still, and a float for each stat and each points label.
class StatRisesTest : public ::testing::Test, public testing::StillHub {
 protected:
  StatRisesTest() {
    rises = rt.CreateObjectWith<StatRises>("Readouts");
    rises->gameLogic = hub;
    rises->orangeRise = Float("OrangeRise");
    rises->blueRise = Float("BlueRise");
    rises->greenRise = Float("GreenRise");
    rises->recycledRise = Float("RecycledRise");
    rises->discoveryRise = Float("DiscoveryRise");
    hub->orange = 55;
    hub->blue = 100;
    hub->green = 70.5F;
    rt.StartPhase();
    rt.Step(0.01);
  }
  wp::Ref<RiseFloat> Float(const char* name) {
    const wp::ObjectRef o = rt.CreateObject(name);
    o->rect = wp::UiRect{};
    o->SetActive(false);
    const wp::Ref<RiseFloat> f = o->AddComponent<RiseFloat>();
    f->label = o->AddComponent<wp::TextLabel>();
    f->fade = o->AddComponent<wp::FadeGroup>();
    return f;
  }
  void Frame() { rt.Step(0.01); }

  wp::Ref<StatRises> rises;
};

TEST_F(StatRisesTest, AStartingValueFloatsNothing) {
  for (const auto& f : {rises->orangeRise, rises->blueRise, rises->greenRise, rises->recycledRise,
                        rises->discoveryRise}) {
    EXPECT_EQ(f->total(), 0);
  }
}

TEST_F(StatRisesTest, GreensTenthsFloatOnceTheNumberOnTheBarGoesUp) {
  // 70.5 reads 70: five steps make it 71.
  for (int step = 1; step <= 4; ++step) {
    hub->green += 0.1F;
    Frame();
    EXPECT_EQ(rises->greenRise->total(), 0) << step;
  }
  hub->green += 0.1F;
  Frame();
  EXPECT_EQ(rises->greenRise->total(), 1);
}

TEST_F(StatRisesTest, EachRiseFloatsFromItsOwnPlaceAndAddsUp) {
  hub->orange += 1;  // a point from steps
  hub->GPoints += 3;
  Frame();
  hub->RPoints += 10;  // two pieces of trash
  hub->RPoints += 10;
  hub->green += 30;  // a talk: 70.5 to 100.5, which the bar shows as 100
  Frame();
  hub->orange += 1;
  Frame();
  EXPECT_EQ(rises->orangeRise->total(), 2);
  EXPECT_EQ(rises->recycledRise->total(), 20);
  EXPECT_EQ(rises->discoveryRise->total(), 3);
  EXPECT_EQ(rises->greenRise->total(), 30);
}

TEST_F(StatRisesTest, AFullStatOrADrainFloatsNothing) {
  hub->blue += 5;    // a piece of trash at full blue: the bar stays full
  hub->orange -= 5;  // a drain
  Frame();
  hub->orange += 1;  // and one point back of the five
  Frame();
  EXPECT_EQ(rises->blueRise->total(), 0);
  EXPECT_EQ(rises->orangeRise->total(), 1);
}

}  // namespace
}  // namespace game
