/*
 * Drives a Stage with pointer, text and key input and checks which display objects hear of it, in
 * what order and in whose coordinates. The fixture builds a small tree, and the tests connect
 * handlers to the objects' signals, then send input at stage points that fall on one of them or on
 * nothing. Some handlers remove or replace their own object in the middle of a dispatch, which
 * pins down what the stage must keep alive and whom it may still call. The rest covers focus in
 * text fields and what is left of the children once their stage is gone.
 */
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include "platform/core/Scheduler.h"
#include "platform/display/Boxes.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

using namespace platform;
using platform::testing::box;

namespace {

// Records every pointer event of the objects it watches, as "event:object".
struct Recorder {
  // One list for all watched objects, in order of arrival, so a single comparison checks both
  // which events fired and how they interleave.
  std::vector<std::string> seen;
  void watch(DisplayObject& o) {
    auto add = [this, &o](const char* what, Signal<PointerEvent&>& sig) {
      // The handler holds this and a reference to o, so the recorder must stay in place while a
      // watched object can still emit. The pointer what can be copied as it is, because it names a
      // string literal.
      sig.connect([this, &o, what](PointerEvent& e) {
        seen.push_back(std::string(what) + ":" + (o.name.empty() ? "stage" : o.name));
      });
    };
    add("press", o.press);
    add("release", o.release);
    add("click", o.click);
    add("over", o.over);
    add("out", o.out);
  }
};

class StageEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = std::make_shared<Sprite>();
    panel->name = "panel";
    // With the panel at (100,100) and the button at (10,10) inside it, the button's corner is at
    // stage (110,110). The stage point (115,112) used below is therefore the button's own (5,2).
    panel->x = 100;
    panel->y = 100;
    stage->addChild(panel);
    button = box("button", 10, 10, 40, 20);
    panel->addChild(button);
    other = box("other", 500, 500, 40, 40);
    stage->addChild(other);
  }
  // Declared before the stage because members are built in order and destroyed in reverse: the
  // stage is constructed with this scheduler and must be gone before it.
  Scheduler sched;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(sched, 1024, 768);
  std::shared_ptr<Sprite> panel;
  std::shared_ptr<Shape> button, other;
};

}  // namespace

TEST_F(StageEvents, PressBubblesFromTargetToStageWithLocalPoints) {
  std::vector<std::string> seen;
  auto note = [&](DisplayObject& o, const std::string& n) {
    // n is copied because the parameter refers to a temporary string that no longer exists when
    // the handler runs.
    o.press.connect([&, n](PointerEvent& e) {
      EXPECT_EQ(e.target, button.get());
      seen.push_back(n + "@" + std::to_string(int(e.localX)) + "," + std::to_string(int(e.localY)));
    });
  };
  note(*button, "button");
  note(*panel, "panel");
  note(*stage, "stage");
  stage->pointerDown(115, 112);
  // The target stays the button all the way up, while the local point is recomputed for each
  // object: 115 - 100 - 10 = 5 in the button, 115 - 100 = 15 in the panel, 115 on the stage.
  const std::vector<std::string> expected = {"button@5,2", "panel@15,12", "stage@115,112"};
  EXPECT_EQ(seen, expected);
}

TEST_F(StageEvents, StopPropagationEndsBubblingAfterTheCurrentObject) {
  int panelSeen = 0, stageSeen = 0, secondButtonHandler = 0;
  button->press.connect([](PointerEvent& e) { e.stopPropagation(); });
  button->press.connect([&](PointerEvent&) { ++secondButtonHandler; });
  panel->press.connect([&](PointerEvent&) { ++panelSeen; });
  stage->press.connect([&](PointerEvent&) { ++stageSeen; });
  stage->pointerDown(115, 112);
  // Stopping ends the climb to the parents but not the remaining handlers of the same signal.
  EXPECT_EQ(secondButtonHandler, 1);
  EXPECT_EQ(panelSeen, 0);
  EXPECT_EQ(stageSeen, 0);
}

TEST_F(StageEvents, APointOverNothingGoesToTheStageAlone) {
  Recorder r;
  r.watch(*stage);
  r.watch(*panel);
  stage->pointerDown(900, 20);
  stage->pointerUp(900, 20);
  // No move came first, so the press itself has to establish the hover, and over precedes press.
  // The watched panel stays silent because the point is outside its button.
  const std::vector<std::string> expected = {"over:stage", "press:stage", "release:stage", "click:stage"};
  EXPECT_EQ(r.seen, expected);
}

TEST_F(StageEvents, ClickNeedsPressAndReleaseOnTheSameObject) {
  Recorder r;
  r.watch(*button);
  r.watch(*other);
  stage->pointerDown(115, 112);
  stage->pointerUp(510, 510);
  stage->pointerDown(510, 510);
  stage->pointerUp(511, 511);
  // Releasing elsewhere first moves the hover, so out and over come before the release, and no
  // click follows since the press was on the button. The second press finds the hover already on
  // the other box, so there is no new over, and a release one pixel away still counts as the same
  // object.
  const std::vector<std::string> expected = {"over:button",   "press:button", "out:button",    "over:other",
                                             "release:other", "press:other",  "release:other", "click:other"};
  EXPECT_EQ(r.seen, expected);
}

TEST_F(StageEvents, OverAndOutFollowTheHoveredObject) {
  Recorder r;
  r.watch(*button);
  r.watch(*panel);
  stage->pointerMove(115, 112);
  stage->pointerMove(116, 113);  // same object: nothing new
  stage->pointerMove(900, 20);
  // The panel hears over and out along with the button inside it, child before parent.
  const std::vector<std::string> expected = {"over:button", "over:panel", "out:button", "out:panel"};
  EXPECT_EQ(r.seen, expected);
}

TEST_F(StageEvents, TheHandCursorFollowsTheHoveredObjectAndItsParents) {
  panel->useHandCursor = true;
  EXPECT_FALSE(stage->handCursor());
  stage->pointerMove(115, 112);  // the button, inside the panel
  EXPECT_TRUE(stage->handCursor());
  stage->pointerMove(510, 510);  // another object
  EXPECT_FALSE(stage->handCursor());
  stage->pointerMove(115, 112);
  // No pointer movement follows the removal, so the stage has to notice by itself that the object
  // it last hovered is no longer its own.
  panel->removeFromParent();  // the hovered object left the stage
  EXPECT_FALSE(stage->handCursor());
}

TEST_F(StageEvents, APressHandlerMayRemoveItsOwnObject) {
  // Removal drops the panel's reference and the reset drops the fixture's, so inside the handler
  // the dispatch alone keeps the shape alive. The weak pointer shows when that ends.
  std::weak_ptr<Shape> weak = button;
  int panelSeen = 0;
  button->press.connect([&](PointerEvent& e) {
    button->removeFromParent();
    button.reset();                // the last outside reference
    EXPECT_FALSE(weak.expired());  // still alive until the dispatch is over
  });
  panel->press.connect([&](PointerEvent& e) { ++panelSeen; });
  stage->pointerDown(115, 112);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(panelSeen, 1);     // the path was fixed when the press began
  stage->pointerUp(115, 112);  // nothing there now; no crash, no click on the old button
}

TEST_F(StageEvents, AReleaseHandlerReplacingItsObjectGetsNoClick) {
  int clicks = 0;
  button->click.connect([&](PointerEvent&) { ++clicks; });
  // The fixture still holds the removed button, so a count of zero means that no click was sent,
  // not that the object had died. The replacement lies at the same spot, under the release point.
  button->release.connect([&](PointerEvent&) {
    panel->removeChild(button.get());
    panel->addChild(box("replacement", 10, 10, 40, 20));
  });
  stage->pointerDown(115, 112);
  stage->pointerUp(115, 112);
  EXPECT_EQ(clicks, 0);
}

TEST_F(StageEvents, AStageNotOwnedBySharedPointerStillDispatches) {
  // A stage on the stack has no shared owner, so dispatch cannot depend on getting a shared
  // pointer to it.
  Stage plain(sched, 100, 100);
  int clicks = 0;
  plain.click.connect([&](PointerEvent&) { ++clicks; });
  plain.pointerDown(5, 5);
  plain.pointerUp(5, 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(StageEvents, TypingGoesToThePressedInputFieldAndEnterIsEmitted) {
  auto field = std::make_shared<TextField>();
  field->input = true;
  field->x = 300;
  field->y = 300;
  field->text = "Jo";
  stage->addChild(field);
  int enters = 0;
  std::vector<int> keys;
  field->enter.connect([&] { ++enters; });
  stage->keyDownEvent.connect([&](int k) { keys.push_back(k); });

  stage->textInput("x");  // no focus yet
  EXPECT_EQ(field->text, "Jo");
  stage->pointerDown(310, 305);
  stage->pointerUp(310, 305);
  EXPECT_TRUE(field->focused());
  stage->textInput("é!");
  stage->keyDown(keys::Backspace);
  stage->keyDown(keys::Enter);
  // "Jo" plus "é!" less the "!" that Backspace removed. Enter adds no line break here.
  EXPECT_EQ(field->text, "Joé");
  EXPECT_EQ(enters, 1);
  // Listeners on the stage hear keys even when the focused field has acted on them.
  EXPECT_EQ(keys, (std::vector<int>{keys::Backspace, keys::Enter}));

  // Focus is held weakly: a field taken off the stage or destroyed has none.
  field->removeFromParent();
  EXPECT_EQ(stage->focus(), nullptr);
  stage->addChild(field);
  // The stage's child list now holds the last reference, so removing the children destroys the
  // field while it is out of the test's hands.
  field.reset();
  stage->removeAllChildren();
  EXPECT_EQ(stage->focus(), nullptr);
  stage->keyDown(keys::Enter);  // nothing to edit; no crash
}

TEST_F(StageEvents, ANonInputFieldTakesNoFocus) {
  auto label = std::make_shared<TextField>();
  stage->addChild(label);
  stage->pointerDown(5, 5);
  EXPECT_EQ(stage->focus(), nullptr);
}

TEST(StageLife, ObjectsOutliveTheirStage) {
  Scheduler sched;
  auto kept = std::make_shared<Sprite>();
  {
    Stage stage(sched, 10, 10);
    stage.addChild(kept);
    EXPECT_EQ(kept->stage(), &stage);
  }
  // The child survives through the test's own reference, so the dying stage must clear the links
  // back to itself or they would dangle.
  EXPECT_EQ(kept->stage(), nullptr);
  EXPECT_EQ(kept->parent(), nullptr);
  sched.runFrames(2);  // the stage's frame handler is gone with it
}

TEST(StageLife, ResizeIsAnnouncedAndKeysWithoutFocusStillReachListeners) {
  Scheduler sched;
  Stage stage(sched, 1024, 768);
  int resizes = 0;
  std::vector<int> keys;
  stage.resized.connect([&] { ++resizes; });
  stage.keyDownEvent.connect([&](int k) { keys.push_back(k); });
  stage.resize(2048, 1536);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(stage.stageWidth(), 2048);
  EXPECT_EQ(stage.stageHeight(), 1536);
  // The digit codes have to run in sequence: two past Digit1 is 51, the ASCII code of '3'.
  stage.keyDown(keys::Digit1 + 2);
  stage.keyDown(keys::Back);
  EXPECT_EQ(keys, (std::vector<int>{51, keys::Back}));
}
