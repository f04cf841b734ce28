#include "engine/platform/sdl/FrameDrawer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/sdl/OffscreenFrame.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Renderer.h"
#include "engine/widgets/SpriteRenderer.h"
#include "engine/widgets/TextLabel.h"
#include "tests/support/SimRunner.h"

namespace wp::sdl {
namespace {

/// A small runtime and a quarter-size off-screen frame (270 × 480: one output pixel for four
/// logical pixels each way), with pictures written into a folder of its own.
struct DrawScene {
  Runtime rt;
  // Declared before frame, because members are initialised in this order and frame is built from
  // this path.
  std::string assets = wp::testing::MakeTempDir();
  OffscreenFrame frame{270, 480, assets};

  void Svg(const std::string& name, const std::string& body) const {
    std::ofstream(assets + "/" + name)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
           "viewBox=\"0 0 16 16\">"
        << body << "</svg>\n";
  }
  ObjectRef Ui(const std::string& name, UiRect rect, ObjectRef parent = {}) {
    const ObjectRef o = rt.scene().CreateObject(name, parent);
    o->rect = rect;
    return o;
  }
  ObjectRef Panel(const std::string& name, UiRect rect, Color colour, ObjectRef parent = {}) {
    const ObjectRef o = Ui(name, rect, parent);
    o->AddComponent<Image>()->color = colour;
    return o;
  }
  /// A camera at z = 10 looking at the origin: 1 world unit at z = 0 is 1920 / 11.547 pixels.
  void WorldCamera() {
    const ObjectRef cam = rt.CreateObject("Camera");
    cam->AddComponent<Camera>();
    cam->SetPosition({0, 0, 10});
  }
  ObjectRef Sprite(const std::string& name, const std::string& file, Vec3 position, Vec2 size) {
    const ObjectRef o = rt.CreateObject(name);
    o->SetPosition(position);
    const Ref<SpriteRenderer> s = o->AddComponent<SpriteRenderer>();
    s->sprite = std::make_shared<const wp::Sprite>(wp::Sprite{name, file});
    s->size = size;
    return o;
  }
  struct Streamed {
    ObjectRef view;
    std::shared_ptr<Texture> image;  ///< for the test to fill
  };
  /// A world quad of `size` units at the origin showing a streamed image of w × h pixels, as
  /// the camera's view does.
  Streamed StreamedView(Vec2 size, int w, int h) {
    Streamed made{rt.CreateObject("View"), std::make_shared<Texture>()};
    const Ref<Renderer> renderer = made.view->AddComponent<Renderer>();
    renderer->size = size;
    made.image->width = w;
    made.image->height = h;
    renderer->material().mainTexture = made.image;
    return made;
  }
  /// The output pixel at a point of the logical screen.
  [[nodiscard]] SDL_Color At(float x, float y) const {
    return frame.PixelAt(static_cast<int>(x / 4), static_cast<int>(y / 4));
  }
  SDL_Color Draw(float x, float y) {
    frame.Draw(rt);
    return At(x, y);
  }
};

// The tolerance absorbs rounding in blends: half of 255 is 127.5 and may be stored as 127 or 128.
// Alpha is not compared.
void ExpectColour(SDL_Color c, int r, int g, int b, int tolerance = 3) {
  EXPECT_NEAR(c.r, r, tolerance);
  EXPECT_NEAR(c.g, g, tolerance);
  EXPECT_NEAR(c.b, b, tolerance);
}

TEST(FrameDrawerTest, ABarsFillFollowsItsValue) {
  DrawScene s;
  const ObjectRef o = s.Ui("Bar", {{0.5F, 0.5F}, {0, 0}, {800, 80}});
  const Ref<Bar> bar = o->AddComponent<Bar>();
  bar->fillColor = {1, 0, 0, 1};
  // The last value is past the full bar and must look the same as 1, hence the std::min in the
  // expected width: 0.25 gives about 50 red pixels, 1.0 and 1.5 both give 198.
  for (const float value : {0.0F, 0.25F, 0.5F, 1.0F, 1.5F}) {
    bar->value = value;
    s.frame.Draw(s.rt);
    int red = 0;
    for (int x = 0; x < 270; ++x) {
      // Row 240 is logical y 960, the middle of the bar, which is 80 logical pixels high and so
      // covers rows 230 to 250.
      const SDL_Color c = s.frame.PixelAt(x, 240);
      if (c.r > 200 && c.g < 50) ++red;
    }
    // 792 logical pixels of fill at most, inside the track's inset: 198 output pixels.
    EXPECT_NEAR(red, 198 * std::min(value, 1.0F), 2) << value;
  }
}

TEST(FrameDrawerTest, UiIsInTreeOrderFadedDownItsSubtreeAndOnlyWhenLive) {
  DrawScene s;
  const ObjectRef back = s.Panel("Back", {{0.5F, 0.5F}, {0, 0}, {1080, 1920}}, {0, 0, 1, 1});
  const ObjectRef group = s.Ui("Group", {{0.5F, 0.5F}, {0, 0}, {400, 400}}, back);
  const ObjectRef front = s.Panel("Front", {{0.5F, 0.5F}, {0, 0}, {200, 200}}, {1, 1, 1, 1}, group);
  ExpectColour(s.Draw(540, 960), 255, 255, 255);
  // Below the 200 × 200 front panel, which ends at y 1060, the back panel shows. This reads the
  // same frame as the line before.
  ExpectColour(s.At(540, 1500), 0, 0, 255);

  group->AddComponent<FadeGroup>()->alpha = 0.5F;
  // The fade sits on the parent of the white panel: half white over blue gives 128, 128, 255.
  ExpectColour(s.Draw(540, 960), 128, 128, 255);
  group->GetComponent<FadeGroup>()->alpha = 0;
  ExpectColour(s.Draw(540, 960), 0, 0, 255);

  // Alpha goes back to 1 first, so that the inactive flag alone accounts for the panel being gone.
  group->GetComponent<FadeGroup>()->alpha = 1;
  front->SetActive(false);
  ExpectColour(s.Draw(540, 960), 0, 0, 255);
}

TEST(FrameDrawerTest, AHeldButtonIsDrawnDarker) {
  DrawScene s;
  const ObjectRef o = s.Panel("Button", {{0.5F, 0.5F}, {0, 0}, {400, 200}}, {1, 1, 1, 1});
  const Ref<Button> button = o->AddComponent<Button>();
  const SDL_Color up = s.Draw(540, 960);
  button->held = true;
  const SDL_Color down = s.Draw(540, 960);
  // A margin of 40 levels keeps a mere rounding difference from passing as a darker button.
  EXPECT_LT(down.r, up.r - 40);
}

TEST(FrameDrawerTest, TheWorldIsDrawnFarToNearWhateverTheTreeOrder) {
  DrawScene s;
  s.Svg("red.svg", "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/>");
  s.Svg("green.svg", "<rect width=\"16\" height=\"16\" fill=\"#00ff00\"/>");
  s.WorldCamera();
  // The near sprite is created first, so drawing in tree order would let the red one cover it. At
  // distance 15 the red one's half width of 2 shrinks to 1.33 units at z = 0, about 222 pixels;
  // the green one reaches only 83.
  s.Sprite("Near", "green.svg", {0, 0, 0}, {1, 1});
  s.Sprite("Far", "red.svg", {0, 0, -5}, {4, 4});
  ExpectColour(s.Draw(540, 960), 0, 255, 0);
  // The far one shows around the near one: 0.8 units at z = 0 is about 133 pixels off centre.
  ExpectColour(s.At(540 + 133, 960), 255, 0, 0);
}

TEST(FrameDrawerTest, ATranslucentSpriteBlendsOverWhatIsBehindIt) {
  DrawScene s;
  s.Svg("white.svg", "<rect width=\"16\" height=\"16\" fill=\"#ffffff\"/>");
  s.Svg("bars.svg",
        "<rect width=\"8\" height=\"16\" fill=\"#000000\"/>"
        "<rect x=\"8\" width=\"8\" height=\"16\" fill=\"#ffffff\"/>");
  s.WorldCamera();
  s.Sprite("Back", "bars.svg", {0, 0, -1}, {8, 8});
  // At distance 5 this sprite covers the whole screen, and it is nearer than the bars. Half red
  // over black gives 128, 0, 0 and over white 255, 128, 128.
  const ObjectRef tint = s.Sprite("Tint", "white.svg", {0, 0, 5}, {10, 10});
  tint->GetComponent<SpriteRenderer>()->color = {1, 0, 0, 0.5F};
  s.frame.Draw(s.rt);
  ExpectColour(s.At(300, 960), 128, 0, 0);
  ExpectColour(s.At(800, 960), 255, 128, 128);
}

TEST(FrameDrawerTest, AStreamedImageShowsItsNewestFrame) {
  DrawScene s;
  s.WorldCamera();
  const auto image = s.StreamedView({20, 20}, 2, 1).image;
  image->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  image->serial = 1;
  s.frame.Draw(s.rt);
  ExpectColour(s.At(200, 960), 255, 0, 0);
  ExpectColour(s.At(880, 960), 0, 0, 255);

  image->rgba = {0, 255, 0, 255, 0, 255, 0, 255};
  ExpectColour(s.Draw(200, 960), 255, 0, 0);  // the same serial: no new frame arrived
  image->serial = 2;
  ExpectColour(s.Draw(200, 960), 0, 255, 0);
}

TEST(FrameDrawerTest, AStreamedImageFillsItsQuadCroppedNotStretched) {
  // Four columns, red, green, blue and white, in a square quad: the middle half is shown, each
  // column as wide as tall would be.
  DrawScene s;
  s.WorldCamera();
  const auto image = s.StreamedView({4, 4}, 4, 2).image;
  for (int row = 0; row < 2; ++row) {
    image->rgba.insert(image->rgba.end(),
                       {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  }
  image->serial = 1;
  // The quad is 4 × 1920 / 11.547 = 665 pixels square about the middle of the screen.
  ExpectColour(s.Draw(540 - 200, 960), 0, 255, 0);
  ExpectColour(s.At(540 + 200, 960), 0, 0, 255);
  ExpectColour(s.At(540 - 320, 960 + 320), 0, 255, 0);
}

TEST(FrameDrawerTest, AStreamedImageIsOnScreenWhileAFrameDrawsIt) {
  DrawScene s;
  s.WorldCamera();
  const auto [view, image] = s.StreamedView({4, 4}, 0, 0);
  EXPECT_FALSE(image->onScreen);
  s.frame.Draw(s.rt);
  EXPECT_TRUE(image->onScreen) << "shown, though it has no picture yet";
  view->SetActive(false);
  s.frame.Draw(s.rt);
  EXPECT_FALSE(image->onScreen);
}

TEST(FrameDrawerTest, ATurnedSpriteKeepsItsPerspective) {
  DrawScene s;
  s.Svg("halves.svg",
        "<rect width=\"8\" height=\"16\" fill=\"#ff0000\"/>"
        "<rect x=\"8\" width=\"8\" height=\"16\" fill=\"#0000ff\"/>");
  s.WorldCamera();
  const ObjectRef o = s.Sprite("Turned", "halves.svg", {0, 0, 0}, {6, 6});
  o->SetRotation(glm::angleAxis(glm::radians(60.0F), Vec3(0, 1, 0)));
  s.frame.Draw(s.rt);
  // The middle of the quad, where the colours meet, projects to the screen's centre: with an
  // affine map per triangle it would slide towards the far half along the diagonal.
  int boundary = -1;
  for (int x = 1; x < 270; ++x) {
    const SDL_Color left = s.frame.PixelAt(x - 1, 200);
    const SDL_Color here = s.frame.PixelAt(x, 200);
    // The step from red to blue is wanted, not the quad's outer edge: from red to the black
    // background, blue 0 is also no less than red 0, and the test for more than 100 rules that
    // out. With no step found, boundary stays -1 and the check fails.
    if (left.r > left.b && here.b >= here.r && here.b > 100) boundary = x;
  }
  EXPECT_NEAR(boundary, 135, 2);
}

TEST(FrameDrawerTest, LabelsAlignAcrossTheirRect) {
  DrawScene s;
  s.Panel("Back", {{0.5F, 0.5F}, {0, 0}, {1080, 1920}}, {0, 0, 0, 1});
  const ObjectRef o = s.Ui("Label", {{0.5F, 0.5F}, {0, 0}, {800, 200}});
  const Ref<TextLabel> label = o->AddComponent<TextLabel>();
  label->text = "IIII";
  label->fontSize = 80;
  const auto inkSpan = [&] {
    s.frame.Draw(s.rt);
    int first = -1;
    int last = -1;
    for (int y = 200; y < 280; ++y) {
      for (int x = 0; x < 270; ++x) {
        if (s.frame.PixelAt(x, y).r > 128) {
          first = first < 0 || x < first ? x : first;
          last = std::max(last, x);
        }
      }
    }
    return std::pair<int, int>(first * 4, last * 4);
  };
  const auto centred = inkSpan();
  EXPECT_NEAR((centred.first + centred.second) / 2.0, 540, 12);
  label->alignment = "left";
  EXPECT_NEAR(inkSpan().first, 140, 24);
  label->alignment = "right";
  EXPECT_NEAR(inkSpan().second, 940, 24);

  label->text = "many words that cannot fit in one line of this label";
  label->alignment = "center";
  s.frame.Draw(s.rt);
  int rowsWithInk = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 270; ++x) {
      if (s.frame.PixelAt(x, y).r > 128) {
        ++rowsWithInk;
        break;
      }
    }
  }
  EXPECT_GT(rowsWithInk, 30);  // several lines of about 20 output pixels each
}

TEST(FrameDrawerTest, APictureIsStretchedOverItsRectWhateverItsOwnProportions) {
  DrawScene s;
  s.Svg("halves.svg",
        "<rect width=\"8\" height=\"16\" fill=\"#00ff00\"/>"
        "<rect x=\"8\" width=\"8\" height=\"16\" fill=\"#0000ff\"/>");
  s.Panel("Back", {{0.5F, 0.5F}, {0, 0}, {1080, 1920}}, {0, 0, 0, 1});
  const ObjectRef wide = s.Panel("Wide", {{0.5F, 0.5F}, {0, 0}, {800, 200}}, {1, 1, 1, 1});
  wide->GetComponent<Image>()->sprite =
      std::make_shared<const wp::Sprite>(wp::Sprite{"halves", "halves.svg"});
  s.frame.Draw(s.rt);
  // Corner to corner, halved down the middle: not fitted inside with bars, nor cropped.
  ExpectColour(s.At(150, 870), 0, 255, 0);
  ExpectColour(s.At(150, 1050), 0, 255, 0);
  ExpectColour(s.At(520, 960), 0, 255, 0);
  ExpectColour(s.At(564, 960), 0, 0, 255);
  ExpectColour(s.At(930, 1050), 0, 0, 255);
  ExpectColour(s.At(540, 1100), 0, 0, 0);
}

TEST(FrameDrawerTest, AWorldKeptFromTheFrameBeforeFollowsEveryChange) {
  DrawScene s;
  s.Svg("red.svg", "<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/>");
  s.WorldCamera();
  const ObjectRef sprite = s.Sprite("Box", "red.svg", {0, 0, 0}, {1, 1});
  ExpectColour(s.Draw(540, 960), 255, 0, 0);
  ExpectColour(s.Draw(540, 960), 255, 0, 0);  // the same world, copied
  // Two units to the right is about 332 pixels, so the box now covers x 789 to 955 and the old
  // place at 540 must be black again.
  sprite->SetPosition({2, 0, 0});
  ExpectColour(s.Draw(540, 960), 0, 0, 0);
  ExpectColour(s.At(540 + 2 * 166, 960), 255, 0, 0);
  sprite->GetComponent<SpriteRenderer>()->color = {0, 0, 1, 1};
  ExpectColour(s.Draw(540 + 2 * 166, 960), 0, 0, 0);  // blue times red: nothing left
  sprite->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.5F};
  // White leaves the picture's red as it is, and alpha 0.5 over the black background halves it to
  // 128.
  ExpectColour(s.Draw(540 + 2 * 166, 960), 128, 0, 0);
  sprite->SetActive(false);
  ExpectColour(s.Draw(540 + 2 * 166, 960), 0, 0, 0);
}

TEST(FrameDrawerTest, ATintedPictureAndTextFollowTheirColour) {
  DrawScene s;
  // Two shades, so that the picture is not drawn as a plain fill.
  s.Svg("shades.svg",
        "<rect width=\"8\" height=\"16\" fill=\"#ffffff\"/>"
        "<rect x=\"8\" width=\"8\" height=\"16\" fill=\"#808080\"/>");
  s.Panel("Back", {{0.5F, 0.5F}, {0, 0}, {1080, 1920}}, {0, 0, 0, 1});
  const ObjectRef shades = s.Panel("Shades", {{0.5F, 0.5F}, {0, 0}, {800, 400}}, {1, 0, 0, 1});
  shades->GetComponent<Image>()->sprite =
      std::make_shared<const wp::Sprite>(wp::Sprite{"shades", "shades.svg"});
  const ObjectRef o = s.Ui("Label", {{0.5F, 0.2F}, {0, 0}, {1000, 200}});
  const Ref<TextLabel> label = o->AddComponent<TextLabel>();
  label->text = "IIII";
  label->fontSize = 120;
  const auto ink = [&] {
    SDL_Color most{0, 0, 0, 255};
    for (int x = 0; x < 270; ++x) {
      const SDL_Color c = s.frame.PixelAt(x, 96);
      if (c.r + c.g + c.b > most.r + most.g + most.b) most = c;
    }
    return most;
  };
  // Each colour in turn, and back: a copy made for one colour is never shown for another.
  const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}};
  for (const Color& c : colours) {
    shades->GetComponent<Image>()->color = c;
    label->color = c;
    s.frame.Draw(s.rt);
    const auto r = static_cast<int>(c.r * 255);
    const auto b = static_cast<int>(c.b * 255);
    ExpectColour(s.At(300, 960), r, r == b ? r : 0, b);
    ExpectColour(s.At(780, 960), r / 2, r == b ? r / 2 : 0, b / 2);
    ExpectColour(ink(), r, r == b ? r : 0, b);
  }
  shades->GetComponent<Image>()->color = {1, 0, 0, 0.5F};  // faded over the black
  ExpectColour(s.Draw(300, 960), 128, 0, 0);
}

TEST(FrameDrawerTest, APanelHidesOnlyWhatItPaintsOpaqueOver) {
  DrawScene s;
  s.Svg("card.svg", "<rect width=\"16\" height=\"16\" rx=\"1.5\" fill=\"#ffffff\"/>");
  s.Panel("Back", {{0.5F, 0.5F}, {0, 0}, {1080, 1920}}, {0, 0, 1, 1});
  s.Panel("Under", {{0.5F, 0.5F}, {0, 0}, {1080, 1920}}, {0, 1, 0, 1});
  const auto line = [&](const std::string& name, float y, Color colour) {
    const ObjectRef o = s.Ui(name, {{0.5F, y}, {0, 0}, {1080, 200}});
    const Ref<TextLabel> label = o->AddComponent<TextLabel>();
    label->text = std::string(60, 'I');
    label->fontSize = 120;
    label->wrap = false;
    label->color = colour;
  };
  line("Below", 0.5F, {1, 0, 0, 1});  // wider than the card: its ends show beside it
  // Under the card's rounded corner, wholly within its rectangle; and under its middle.
  s.Panel("Corner", {{0.5F, 0.5F}, {-470, -870}, {60, 60}}, {1, 0, 1, 1});
  s.Panel("Middle", {{0.5F, 0.5F}, {0, 340}, {100, 100}}, {1, 0, 1, 1});
  const ObjectRef card = s.Panel("Card", {{0.5F, 0.5F}, {0, 0}, {1000, 1800}}, {1, 1, 1, 1});
  card->GetComponent<Image>()->sprite =
      std::make_shared<const wp::Sprite>(wp::Sprite{"card", "card.svg"});
  line("Above", 0.3F, {0, 0, 0, 1});
  const auto count = [&](int row, auto&& is) {
    int n = 0;
    for (int x = 0; x < 270; ++x) n += is(s.frame.PixelAt(x, row)) ? 1 : 0;
    return n;
  };
  const auto red = [](SDL_Color c) { return c.r > 200 && c.g < 80 && c.b < 80; };
  const auto black = [](SDL_Color c) { return c.r + c.g + c.b < 60; };
  ExpectColour(s.Draw(540, 1300), 255, 255, 255);
  ExpectColour(s.At(44, 64), 255, 0, 255);  // seen through the card's rounded corner
  EXPECT_GT(count(240, red), 2);            // the ends of the line beside it
  EXPECT_GT(count(144, black), 20);         // the line in front of the card
  // Faded, the card hides nothing.
  card->GetComponent<Image>()->color = {1, 1, 1, 0.5F};
  ExpectColour(s.Draw(540, 1300), 255, 128, 255);
  ExpectColour(s.At(540, 1500), 128, 255, 128);
  EXPECT_GT(count(240, [](SDL_Color c) { return c.r > 200 && c.g < 180; }), 20);
}

}  // namespace
}  // namespace wp::sdl
