/*
 * Checks which face the mascot wears for a given happiness and how one face gives way to the next.
 * The threshold test calls the static MoodFor alone. The fixture tests change the hub's Happyness
 * or the body's sprite, step a few frames, and read the two layers through Face and Fading. The
 * content face has no layer of its own: it is the body's drawing, so the face layer is then
 * hidden.
 */
#include "Assets/Scripts/MascotMood.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/SpriteRenderer.h"
#include "tests/Assets/Scripts/StillHub.h"

namespace game {
namespace {

using Mood = MascotMood::Mood;

// Each call makes a separate sprite object, so two sprites of the same name are equal in content
// but not as pointers.
wp::SpriteRef MakeSprite(const std::string& name) {
  return std::make_shared<const wp::Sprite>(wp::Sprite{name, "Art/" + name + ".svg"});
}

TEST(MascotMood, HappynessSplitsIntoThirds) {
  // Both limits belong to the happier mood: 200 is still content and 199.9 is not, 100 is still
  // so-so and 99.9 is sad.
  const struct {
    float happyness;
    Mood mood;
  } cases[] = {
      {300, Mood::kContent}, {200, Mood::kContent}, {199.9F, Mood::kSoSo}, {150, Mood::kSoSo},
      {100, Mood::kSoSo},    {99.9F, Mood::kSad},   {30, Mood::kSad},      {0, Mood::kSad},
      {320, Mood::kContent},  // a stat above 100 until the hub's clamp
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MascotMood::MoodFor(c.happyness, 200, 100), c.mood) << c.happyness;
  }
}

/// A mascot wearing one of two skins, with its two mood layers, and a hub held still.
class MascotMoodTest : public ::testing::Test, public testing::StillHub {
 protected:
  MascotMoodTest() {
    const wp::ObjectRef mascot = rt.CreateObject("Mascot");
    body = mascot->AddComponent<wp::SpriteRenderer>();
    mood = mascot->AddComponent<MascotMood>();
    // Layers start hidden, so one found active later was switched on by the mood component.
    const auto layer = [&](const char* name) {
      const wp::ObjectRef o = rt.CreateObject(name);
      o->SetParent(mascot);
      o->SetActive(false);
      return o->AddComponent<wp::SpriteRenderer>();
    };
    mood->gameLogic = hub;
    mood->body = body;
    mood->face = layer("Mood");
    mood->fading = layer("MoodFade");
    // The three lists run in parallel: index 0 is the summer skin and index 1 the bow in each,
    // which lets a skin's place in content pick its other faces.
    for (const char* skin : {"summer", "bow"}) {
      mood->content.push_back(MakeSprite(std::string("mascot-") + skin));
      mood->soSo.push_back(MakeSprite(std::string("mascot-") + skin + "-soso"));
      mood->sad.push_back(MakeSprite(std::string("mascot-") + skin + "-sad"));
    }
    body->sprite = MakeSprite("mascot-summer");  // another handle to the same file
    hub->Happyness = 300;
    rt.StartPhase();
  }

  // Frames last a tenth of a second, so the half-second fade is over within six.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Step(0.1);
  }
  // A hidden layer gives "none" before its sprite is touched, so a layer that has not been given
  // one yet can be asked too.
  [[nodiscard]] std::string Face() const {
    return mood->face->gameObject().activeSelf() ? mood->face->sprite->name : "none";
  }
  [[nodiscard]] std::string Fading() const {
    return mood->fading->gameObject().activeSelf() ? mood->fading->sprite->name : "none";
  }

  wp::Ref<wp::SpriteRenderer> body;
  wp::Ref<MascotMood> mood;
};

TEST_F(MascotMoodTest, AChangeOfMoodCrossFadesAndThenSettles) {
  Frames(1);
  EXPECT_EQ(Face(), "none") << "the body's own drawing is the content face";
  EXPECT_EQ(Fading(), "none");

  hub->Happyness = 30;  // all stats at 10
  Frames(1);
  EXPECT_EQ(Face(), "mascot-summer-sad");
  // The old face was the body's own drawing, so the fading layer has to show a copy of it over the
  // new face.
  EXPECT_EQ(Fading(), "mascot-summer");
  const float first = mood->fading->color.a;
  Frames(2);
  EXPECT_EQ(Fading(), "mascot-summer");
  EXPECT_LT(mood->fading->color.a, first);
  EXPECT_GT(mood->fading->color.a, 0);
  Frames(3);  // past half a second: still again
  EXPECT_EQ(Face(), "mascot-summer-sad");
  EXPECT_EQ(Fading(), "none");

  hub->Happyness = 150;
  Frames(1);
  EXPECT_EQ(Face(), "mascot-summer-soso");
  EXPECT_EQ(Fading(), "mascot-summer-sad");
  // With the frame before, this makes 0.6 seconds, so the next change starts from a settled face.
  Frames(5);
  hub->Happyness = 250;
  Frames(1);
  // Back to content, the face layer goes at once and the so-so drawing fades out over the body.
  EXPECT_EQ(Face(), "none");
  EXPECT_EQ(Fading(), "mascot-summer-soso");
}

TEST_F(MascotMoodTest, ANewSkinShowsAtOnceInTheSameMood) {
  hub->Happyness = 30;
  Frames(10);
  // The mood has settled after a full second, so the skin is the only thing that changes here.
  // Unlike a change of mood, it must not start a fade.
  body->sprite = mood->content[1];
  Frames(1);
  EXPECT_EQ(Face(), "mascot-bow-sad");
  EXPECT_EQ(Fading(), "none");
}

TEST_F(MascotMoodTest, ASpriteThatIsNoSkinShowsNoFace) {
  hub->Happyness = 30;
  // The name is in none of the skin lists. The hub is sad, so a known skin would show a face here.
  body->sprite = MakeSprite("somebody-else");
  Frames(1);
  EXPECT_EQ(Face(), "none");
  EXPECT_EQ(Fading(), "none");
}

}  // namespace
}  // namespace game
