/*
 * Checks the display tree: how children are ordered, moved between parents and announced when they
 * join or leave a stage, how points and bounds pass through nested transforms, and which object a
 * point hits. Most tests build a small tree of named sprites or boxes, change it and compare the
 * resulting order, events or coordinates. Hit tests go through the stage, which searches from the
 * topmost child down. Several cases let a handler change the tree while it is being walked, since
 * the tree must stay consistent then.
 */
#include "platform/display/DisplayObject.h"

#include <gtest/gtest.h>

#include "platform/core/Scheduler.h"
#include "platform/display/Boxes.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;
using platform::testing::box;

namespace {

std::shared_ptr<Sprite> named(const std::string& n) {
  auto s = std::make_shared<Sprite>();
  s->name = n;
  return s;
}

// Joins the children's names from bottom to top, so one short string shows both which children are
// left and their order.
std::string order(const DisplayObject& o) {
  std::string out;
  for (const auto& c : o.children()) out += c->name;
  return out;
}

}  // namespace

TEST(DisplayObject, IndexOperationsClampAndMove) {
  struct Case {
    const char* what;
    std::function<void(Sprite&, std::vector<std::shared_ptr<Sprite>>&)> op;
    const char* expected;
  };
  // Each operation gets a fresh parent with the children a, b, c, where k[0] is a. Re-adding takes
  // the child out before putting it in: moving a to the top gives "bca", not "abca".
  const std::vector<Case> cases = {
      {"add at 0 goes first", [](Sprite& p, auto& k) { p.addChildAt(named("x"), 0); }, "xabc"},
      {"add past the end is clamped", [](Sprite& p, auto& k) { p.addChildAt(named("x"), 99); }, "abcx"},
      {"add at 1", [](Sprite& p, auto& k) { p.addChildAt(named("x"), 1); }, "axbc"},
      {"re-adding a child moves it to the top", [](Sprite& p, auto& k) { p.addChild(k[0]); }, "bca"},
      {"re-adding at an index moves it there", [](Sprite& p, auto& k) { p.addChildAt(k[2], 0); }, "cab"},
      {"setChildIndex to 0", [](Sprite& p, auto& k) { p.setChildIndex(k[2].get(), 0); }, "cab"},
      {"setChildIndex past the end is clamped", [](Sprite& p, auto& k) { p.setChildIndex(k[0].get(), 99); },
       "bca"},
      {"setChildIndex of a stranger does nothing",
       [](Sprite& p, auto& k) {
         // A sprite that was never added; the parent must neither adopt it nor reorder its own
         // children.
         auto s = named("s");
         p.setChildIndex(s.get(), 0);
       },
       "abc"},
      {"removeChildAt out of range does nothing",
       [](Sprite& p, auto& k) { EXPECT_EQ(p.removeChildAt(3), nullptr); }, "abc"},
      {"removeChild of a stranger does nothing",
       [](Sprite& p, auto& k) {
         auto s = named("s");
         EXPECT_EQ(p.removeChild(s.get()), nullptr);
       },
       "abc"},
      {"removeChildAt 1", [](Sprite& p, auto& k) { EXPECT_EQ(p.removeChildAt(1), k[1]); }, "ac"},
      {"removeFromParent", [](Sprite& p, auto& k) { k[0]->removeFromParent(); }, "bc"},
      {"removeAllChildren", [](Sprite& p, auto& k) { p.removeAllChildren(); }, ""},
  };
  for (const auto& c : cases) {
    Sprite parent;
    // These references keep removed children alive, so a case can compare the returned pointer
    // with its entry here.
    std::vector<std::shared_ptr<Sprite>> kids = {named("a"), named("b"), named("c")};
    for (auto& k : kids) parent.addChild(k);
    c.op(parent, kids);
    EXPECT_EQ(order(parent), c.expected) << c.what;
    // A move inside one parent must not leave the child without its parent link.
    for (const auto& k : parent.children()) EXPECT_EQ(k->parent(), &parent) << c.what;
  }
}

TEST(DisplayObject, LookupsAnswerOutOfRangeSafely) {
  Sprite p;
  auto a = p.addChild(named("a"));
  EXPECT_EQ(p.getChildAt(0), a);
  // With one child, index 1 is the first one out of range.
  EXPECT_EQ(p.getChildAt(1), nullptr);
  EXPECT_EQ(p.getChildIndex(a.get()), 0);
  EXPECT_EQ(p.getChildIndex(nullptr), -1);
  EXPECT_EQ(p.getChildByName("a"), a);
  EXPECT_EQ(p.getChildByName("zz"), nullptr);
  // A null child is refused with a null result, and the count below stays at 1.
  EXPECT_EQ(p.addChild(nullptr), nullptr);
  EXPECT_EQ(p.numChildren(), 1u);
}

TEST(DisplayObject, AddingMovesFromTheOldParentAndRefusesCycles) {
  auto p1 = named("p1"), p2 = named("p2"), c = named("c");
  p1->addChild(c);
  // No explicit removal is needed: adding to p2 takes c out of p1, so a child has one parent at a
  // time.
  p2->addChild(c);
  EXPECT_EQ(p1->numChildren(), 0u);
  EXPECT_EQ(c->parent(), p2.get());
  // An object cannot become a child of itself or of its own descendant.
  EXPECT_EQ(c->addChild(p2), nullptr);
  // Parents own their children through shared pointers, so a cycle would never be freed, and a
  // walk up the parents would never end.
  EXPECT_EQ(c->addChild(c), nullptr);
  EXPECT_EQ(p2->parent(), nullptr);
  EXPECT_TRUE(p2->contains(c.get()));
  EXPECT_FALSE(c->contains(p2.get()));
}

TEST(DisplayObject, AddedAndRemovedFollowTheStageAlsoThroughAncestors) {
  Scheduler sched;
  Stage stage(sched, 1024, 768);
  auto outer = named("outer"), inner = named("inner"), other = named("other");
  outer->addChild(inner);
  std::vector<std::string> events;
  for (auto* o : {outer.get(), inner.get()}) {
    // The pointer o is copied into the handler because the loop variable is gone by the time
    // events arrive.
    o->added.connect([&, o] { events.push_back("+" + o->name); });
    o->removed.connect([&, o] { events.push_back("-" + o->name); });
  }
  // Only outer is added, yet inner is announced too, after its ancestor. Removal follows the same
  // order.
  stage.addChild(outer);
  EXPECT_EQ(inner->stage(), &stage);
  stage.addChild(other);
  other->addChild(outer);  // moving within the stage: still displayed, nothing announced
  outer->removeFromParent();
  EXPECT_EQ(inner->stage(), nullptr);
  const std::vector<std::string> expected = {"+outer", "+inner", "-outer", "-inner"};
  EXPECT_EQ(events, expected);
}

TEST(DisplayObject, AnAddedHandlerThatRemovesItsObjectLeavesTheChildrenOff) {
  Scheduler sched;
  Stage stage(sched, 1024, 768);
  auto outer = named("outer"), inner = named("inner");
  outer->addChild(inner);
  int innerAdded = 0, outerRemoved = 0;
  // Runs while the stage is still announcing the added subtree, before inner has had its turn.
  outer->added.connect([&] { outer->removeFromParent(); });
  outer->removed.connect([&] { ++outerRemoved; });
  inner->added.connect([&] { ++innerAdded; });
  stage.addChild(outer);
  EXPECT_EQ(outer->stage(), nullptr);
  EXPECT_EQ(inner->stage(), nullptr);
  EXPECT_EQ(innerAdded, 0);  // never announced: it was not left on the stage
  // It was announced as added, so it is also announced as removed, once.
  EXPECT_EQ(outerRemoved, 1);
}

TEST(DisplayObject, AHandlerThatDropsTheLastReferenceIsSafe) {
  Scheduler sched;
  Stage stage(sched, 1024, 768);
  std::shared_ptr<Sprite> held = named("held");
  held->addChild(named("child"));
  // The handler is stored in the very object whose reference it drops. Removal has to keep that
  // object alive until its handlers and those of its child have run.
  held->removed.connect([&] { held.reset(); });
  stage.addChild(held);
  stage.removeChildAt(0);  // the handler drops `held` while it is being removed
  EXPECT_EQ(held, nullptr);
}

TEST(DisplayObject, TransformsRoundTripWithScaleMirrorAndRotation) {
  auto root = named("root"), child = named("child");
  root->addChild(child);
  root->x = 100;
  root->y = 50;
  root->scaleX = 2;
  root->scaleY = 3;
  child->x = 10;
  child->rotation = 90;  // clockwise: local +x points down the screen
  child->scaleX = -1;    // mirrored

  // An object's own scale is applied first, then its rotation, then its position, and then the
  // same for its parent; in another order the mirrored and rotated point would land elsewhere.
  const Point g = child->localToGlobal(Point{5, 0});
  // (5,0) mirrored -> (-5,0), rotated 90 cw -> (0,-5), moved -> (10,-5), root -> (120, 35)
  EXPECT_DOUBLE_EQ(g.x, 120);
  EXPECT_DOUBLE_EQ(g.y, 35);
  const Point back = child->globalToLocal(g);
  EXPECT_DOUBLE_EQ(back.x, 5);
  EXPECT_DOUBLE_EQ(back.y, 0);

  // The sine and cosine of 30 degrees cannot both be held exactly, so this round trip is compared
  // with a tolerance.
  child->rotation = 30;
  const Point p{7.25, -3.5};
  const Point r = child->globalToLocal(child->localToGlobal(p));
  EXPECT_NEAR(r.x, p.x, 1e-9);
  EXPECT_NEAR(r.y, p.y, 1e-9);
}

TEST(DisplayObject, StretchedRootGetsDesignPointsBackExactly) {
  // The scales come out as 2, 1.25, 0.9375 and 1, which doubles hold exactly, as they do the
  // chosen points. That is why the checks below can ask for equality.
  for (auto [w, h] : {std::pair{2048, 1536}, std::pair{1280, 720}, std::pair{1024, 768}}) {
    Scheduler sched;
    Stage stage(sched, w, h);
    auto root = std::make_shared<Sprite>();
    root->scaleX = w / 1024.0;
    root->scaleY = h / 768.0;
    stage.addChild(root);
    for (Point design : {Point{0, 0}, Point{512, 384}, Point{1023.5, 767.25}, Point{17.125, 600.5}}) {
      const Point screen = root->localToGlobal(design);
      const Point back = root->globalToLocal(screen);
      EXPECT_EQ(back.x, design.x) << w << "x" << h;
      EXPECT_EQ(back.y, design.y) << w << "x" << h;
    }
    // And a press in screen pixels reaches the handler in design space.
    auto target = box("t", 100, 200, 50, 50);
    root->addChild(target);
    // Starts at values that no expected result has, so a press that never arrives fails the
    // checks.
    Point got{-1, -1};
    target->press.connect([&](PointerEvent& e) { got = {e.localX, e.localY}; });
    // At 1280 x 720 this is (138.125, 206.484375) on the screen. The handler gets the distance
    // from the box's own origin: 110.5 - 100 and 220.25 - 200.
    const Point screen = root->localToGlobal(Point{110.5, 220.25});
    stage.pointerDown(screen.x, screen.y);
    EXPECT_EQ(got.x, 10.5) << w << "x" << h;
    EXPECT_EQ(got.y, 20.25) << w << "x" << h;
  }
}

TEST(DisplayObject, BoundsCoverContentAndVisibleChildren) {
  auto root = named("root");
  root->x = 10;
  root->scaleX = 2;
  auto a = box("a", 5, 5, 10, 10);
  auto hidden = box("h", 500, 500, 10, 10);
  hidden->visible = false;
  root->addChild(a);
  root->addChild(hidden);
  // Measured in the root's own space, so its position and scale do not count. The hidden box would
  // have stretched the width to 505.
  const Rect local = root->bounds(root.get());
  EXPECT_EQ(local.x, 5);
  EXPECT_EQ(local.w, 10);
  const Rect global = root->bounds();
  // The box starts at 10 + 5 * 2 = 20 and is 10 * 2 wide, while its height is unscaled.
  EXPECT_EQ(global.x, 20);
  EXPECT_EQ(global.w, 20);
  EXPECT_EQ(global.h, 10);
  // Turned about its origin at (5, 5), the box covers x from -5 to 5 and y from 5 to 15.
  a->rotation = 90;  // the box now extends to the left of its position
  const Rect rotated = a->bounds(root.get());
  EXPECT_DOUBLE_EQ(rotated.x, -5);
  EXPECT_DOUBLE_EQ(rotated.y, 5);
  EXPECT_TRUE(named("empty")->bounds().empty());
}

// Hit testing: a stack of two boxes over a background inside a group.
class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group = named("group");
    stage.addChild(group);
    // Added first, so it lies beneath front. The point (20, 20) is in both boxes and (80, 80) in
    // this one only.
    back = box("back", 0, 0, 100, 100);
    front = box("front", 10, 10, 30, 30);
    group->addChild(back);
    group->addChild(front);
  }
  Scheduler sched;
  Stage stage{sched, 1024, 768};
  std::shared_ptr<Sprite> group;
  std::shared_ptr<Shape> back, front;
};

TEST_F(HitTest, TheTopmostObjectThatTakesPressesWins) {
  EXPECT_EQ(stage.hitTest(20, 20), front.get());
  EXPECT_EQ(stage.hitTest(80, 80), back.get());
  EXPECT_EQ(stage.hitTest(100, 50), nullptr);  // right edge lies outside
  EXPECT_EQ(stage.hitTest(500, 500), nullptr);
}

TEST_F(HitTest, AnObjectThatTakesNoPressesLetsThemThrough) {
  front->mouseEnabled = false;
  EXPECT_EQ(stage.hitTest(20, 20), back.get());
  back->mouseEnabled = false;
  // The group is not hit in their place: by itself it draws nothing, and it takes its children's
  // hits only when mouseChildren is off.
  EXPECT_EQ(stage.hitTest(20, 20), nullptr);
}

TEST_F(HitTest, InvisibleObjectsAreNotHit) {
  front->visible = false;
  EXPECT_EQ(stage.hitTest(20, 20), back.get());
  // Hiding the group hides back as well, although that box is still visible by its own flag.
  group->visible = false;
  EXPECT_EQ(stage.hitTest(20, 20), nullptr);
}

TEST_F(HitTest, WithoutMouseChildrenHitsOnChildrenGoToTheObject) {
  group->mouseChildren = false;
  EXPECT_EQ(stage.hitTest(20, 20), group.get());
  // The children's drawing counts even where they themselves take no presses.
  front->mouseEnabled = false;
  back->mouseEnabled = false;
  EXPECT_EQ(stage.hitTest(20, 20), group.get());
  // An object that takes neither lets the press through to what lies below it.
  auto under = box("under", 0, 0, 200, 200);
  // Put at index 0 to lie beneath the group; on top it would be hit in any case and prove nothing.
  stage.addChildAt(under, 0);
  group->mouseEnabled = false;
  EXPECT_EQ(stage.hitTest(20, 20), under.get());
}

TEST_F(HitTest, TransformedObjectsAreHitWhereTheyAreDrawn) {
  group->x = 300;
  group->scaleX = -1;  // mirrored: the boxes lie left of 300
  // A stage x of 275 maps to 300 - 275 = 25 inside the group, within front's 10 to 40. The next
  // point, 325, maps to -25, outside both boxes.
  EXPECT_EQ(stage.hitTest(275, 20), front.get());
  EXPECT_EQ(stage.hitTest(325, 20), nullptr);
}
