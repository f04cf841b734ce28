/*
 * Presses a button that has both ways of reacting attached: a binding that invokes Poke on the
 * probe, and a listener owned by the same probe that raises a counter. The two results are checked
 * apart, so a test can tell which of them ran.
 */
#include "engine/widgets/Button.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/engine/core/Probe.h"

namespace wp {
namespace {

using test::Probe;

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest()
      : target(rt.CreateObject("Target")->AddComponent<Probe>()),
        button(rt.CreateObject("Button")->AddComponent<Button>()) {
    // Poke gets 2 at each press, so two presses bring value from 0 to 4.
    button->bindings.push_back(
        ButtonBinding{target, Probe::StaticClass().FindOperation("Poke"), OpArg{2}});
    button->AddListener(*target, [this] { ++heard; });
  }

  Runtime rt;
  Ref<Probe> target;
  Ref<Button> button;
  int heard = 0;
};

TEST_F(ButtonTest, APressRunsTheBindingsThenTheListeners) {
  button->Press();
  button->Press();
  EXPECT_EQ(target->value, 4);
  EXPECT_EQ(heard, 2);
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableOrNotLiveDoesNothing) {
  button->interactable = false;
  button->Press();
  // Switched back on so that only the inactive parent can stop the second press.
  button->interactable = true;
  const ObjectRef panel = rt.CreateObject("Panel");
  button.object()->SetParent(panel);
  panel->SetActive(false);
  button->Press();

  EXPECT_EQ(target->value, 0);
  EXPECT_EQ(heard, 0);
}

TEST_F(ButtonTest, AListenerWhoseOwnerWasRemovedIsNotCalled) {
  rt.scene().DestroyNow(target.object().id());
  LogCollector log;
  rt.log().AddSink(log.AsSink());

  button->Press();

  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(log.Contains("Button on 'Button': click failed")) << "the binding's target is gone";
}

}  // namespace
}  // namespace wp
