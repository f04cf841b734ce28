/*
 * Checks which label texts are handed out as new when labels appear, change, hide and show again.
 * The ShownTexts object remembers between calls, so each Fresh result depends on the calls before
 * it and the order of the steps matters.
 */
#include "engine/widgets/ShownTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace wp {
namespace {

using Texts = std::vector<std::string>;

struct TextScene {
  Runtime rt;
  ShownTexts texts;

  Ref<TextLabel> Label(const std::string& text, ObjectRef parent = {}) {
    const ObjectRef o = rt.scene().CreateObject("Text", parent);
    o->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {300, 100}};
    const Ref<TextLabel> label = o->AddComponent<TextLabel>();
    label->text = text;
    return label;
  }
};

TEST(ShownTextsTest, TellsWhatAppearsAndWordsThatChange) {
  TextScene s;
  const Ref<TextLabel> title = s.Label("Today's steps");
  const Ref<TextLabel> stat = s.Label("93");
  const ObjectRef button = s.rt.scene().CreateObject("Start", {});
  button->rect = UiRect{{0.5F, 0.5F}, {0, 0}, {300, 100}};
  button->AddComponent<Button>();
  s.Label("Tap to start", button);  // a control's name, not news
  // The bare number 93 is left out too, not just the button's caption.
  EXPECT_EQ(s.texts.Fresh(s.rt), (Texts{"Today's steps"}));
  EXPECT_EQ(s.texts.Fresh(s.rt), Texts{});  // told once

  stat->text = "92";
  (void)s.Label("+10");
  title->text = "Hello there!";
  // 93 turning into 92 stays quiet, yet +10 on a new label is told although it has no words
  // either.
  EXPECT_EQ(s.texts.Fresh(s.rt), (Texts{"Hello there!", "+10"}));

  title->text = "1234 steps";  // a count changing in place
  EXPECT_EQ(s.texts.Fresh(s.rt), Texts{});
  title->gameObject().SetActive(false);
  EXPECT_EQ(s.texts.Fresh(s.rt), Texts{});
  // The Fresh call made while the label was hidden matters: without it no call would have met the
  // scene with the label gone.
  title->gameObject().SetActive(true);  // shown again: told again
  EXPECT_EQ(s.texts.Fresh(s.rt), (Texts{"1234 steps"}));
}

}  // namespace
}  // namespace wp
