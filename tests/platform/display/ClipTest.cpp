/*
 * Checks how a clip moves through its numbered frames, both when code sends it to one and when a
 * stage steps it while it plays. The fixture supplies a catalog with one four-frame asset, a
 * scheduler and a stage; running frames on the scheduler makes the stage advance the playing clips
 * placed on it, and reaching a frame runs the action set there. The tests read the outcome back
 * from the clip, from vectors that the actions fill, and from the catalog's notes on requests that
 * went beyond the art. Frame numbers count from 1.
 */
#include "platform/display/Clip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// Gives the fixture a log that is already quiet when its member is initialized. Quiet logs still
// keep their lines, which the tests below count.
Log quietLog() {
  Log l;
  l.setQuiet(true);
  return l;
}

class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetInfo a;
    a.name = "lamp";
    a.images = {"lamp.png"};
    a.frames.resize(4);
    // Labels sit on frames 2 and 3, so frames 1 and 4 have none.
    a.labels = {{"on", 2}, {"blink", 3}};
    catalog.add(a);
  }
  std::shared_ptr<Clip> make() { return std::make_shared<Clip>(catalog, "lamp"); }
  // The order of these members matters: the catalog takes the address of the log and the stage is
  // built on the scheduler, so both must be constructed first and destroyed last.
  Log log = quietLog();
  Catalog catalog{&log};
  Scheduler sched;
  Stage stage{sched, 1024, 768};
};

}  // namespace

TEST_F(ClipTest, RestsOnFrameOneAndGoesToLabels) {
  auto c = make();
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_EQ(c->totalFrames(), 4);
  EXPECT_FALSE(c->playing());
  c->gotoAndStop("on");
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_EQ(c->currentLabel(), "on");
  c->gotoAndPlay("blink");
  EXPECT_EQ(c->currentFrame(), 3);
  EXPECT_TRUE(c->playing());
  c->gotoAndStop("no such label");  // ignored: stays where it is
  EXPECT_EQ(c->currentFrame(), 3);
  c->gotoAndStop(99);  // clamped
  EXPECT_EQ(c->currentFrame(), 4);
  // A label belongs to its own frame only: "blink" on frame 3 does not carry over to frame 4.
  EXPECT_EQ(c->currentLabel(), "");
  c->nextFrame();  // no wrap when stepping by hand
  EXPECT_EQ(c->currentFrame(), 4);
  c->gotoAndStop(-5);
  EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(ClipTest, PlayingOnTheStageStepsOncePerFrameAndWraps) {
  auto c = make();
  std::vector<int> seen;
  stage.addChild(c);
  c->play();
  Scope s;
  // Because it runs after the stage's step, the handler sees 2, not 1, on the first frame.
  sched.onFrame(s, [&] { seen.push_back(c->currentFrame()); });
  sched.runFrames(6);
  // The stage steps clips before any handler that connected after it.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1, 2, 3}));
  c->stop();
  sched.runFrames(2);
  EXPECT_EQ(c->currentFrame(), 3);
  // Playing alone moves nothing: without a stage the clip stays on frame 1 through three frames.
  auto offStage = make();
  offStage->play();
  sched.runFrames(3);
  EXPECT_EQ(offStage->currentFrame(), 1);
}

TEST_F(ClipTest, FrameActionsRunWhenTheFrameIsReached) {
  auto c = make();
  std::vector<int> ran;
  c->addFrameAction(3, [&] { ran.push_back(3); });
  // The action is stored in the clip, so it captures a raw pointer; a copied shared_ptr would make
  // the clip keep itself alive.
  c->addFrameAction(4, [&, raw = c.get()] {
    ran.push_back(4);
    raw->stop();
  });
  c->gotoAndStop(3);  // by a go-to
  c->gotoAndStop(3);  // already there: nothing runs again
  stage.addChild(c);
  c->play();
  // The first of the three frames goes from 3 to 4. Without the stop in the action, the other two
  // would wrap on to 1 and 2.
  sched.runFrames(3);  // by playing: 4 runs and stops the clip
  EXPECT_EQ(ran, (std::vector<int>{3, 4}));
  EXPECT_EQ(c->currentFrame(), 4);
  EXPECT_FALSE(c->playing());
  c->addFrameAction(3, [&] { ran.push_back(33); });  // replaces the earlier one
  // The clip rests on 4, so going to "blink" on frame 3 is a real change of frame and runs the
  // action.
  c->gotoAndStop("blink");
  EXPECT_EQ(ran.back(), 33);
}

TEST_F(ClipTest, AFrameActionMayRemoveAndDestroyItsOwnClip) {
  auto c = make();
  std::weak_ptr<Clip> weak = c;
  auto neighbour = make();
  stage.addChild(c);
  stage.addChild(neighbour);
  c->addFrameAction(2, [&] {
    // The next two statements still reach c through this lambda's capture, so the test relies on a
    // running action, and its clip, staying alive until the action returns.
    c->clearFrameActions();  // destroys this very action
    c->removeFromParent();
    c.reset();
  });
  c->play();
  neighbour->play();
  sched.runFrames(1);
  EXPECT_TRUE(weak.expired());
  // The neighbour comes after the removed clip among the children, and still gets its step in the
  // same frame.
  EXPECT_EQ(neighbour->currentFrame(), 2);
  EXPECT_EQ(stage.numChildren(), 1u);
  sched.runFrames(1);
  EXPECT_EQ(neighbour->currentFrame(), 3);
}

TEST_F(ClipTest, APlaceholderHasTheFramesTheCodeUses) {
  auto button = std::make_shared<Clip>(catalog, "no art yet");
  // A placeholder grows to the highest frame asked of it, so going to 2 raises its total from 1 to
  // 2.
  button->gotoAndStop(2);
  EXPECT_EQ(button->currentFrame(), 2);
  EXPECT_EQ(button->totalFrames(), 2);
  // A playing placeholder wraps after the last frame that has an action.
  auto blast = std::make_shared<Clip>(catalog, "no art yet either");
  int ends = 0;
  blast->addFrameAction(3, [&] { ++ends; });
  stage.addChild(blast);
  blast->play();
  sched.runFrames(5);  // frames 2, 3, 1, 2, 3
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(blast->currentFrame(), 3);
}

TEST_F(ClipTest, AnUnknownAssetGivesAPlaceholderLoggedOnce) {
  auto a = std::make_shared<Clip>(catalog, "nowhere");
  auto b = std::make_shared<Clip>(catalog, "nowhere");
  EXPECT_EQ(a->totalFrames(), 1);
  EXPECT_FALSE(a->asset().localBounds().empty());
  // Only lines that name the asset count, so other log output cannot disturb the check.
  int lines = 0;
  for (const auto& l : log.lines())
    if (l.find("nowhere") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(catalog.missing(), (std::set<std::string>{"nowhere"}));
  // The new clip is dropped at once; creating it is enough to note "lamp" as requested, and a
  // known asset is not added to the missing ones.
  make();
  EXPECT_EQ(catalog.requested(), (std::set<std::string>{"lamp", "nowhere"}));
  EXPECT_EQ(catalog.missing(), (std::set<std::string>{"nowhere"}));
}

TEST_F(ClipTest, RequestsBeyondTheArtAreNotedToTheCatalogOnce) {
  auto c = make();
  c->gotoAndStop(4);
  c->gotoAndPlay("blink");
  c->addFrameAction(1, [] {});
  // From "blink" on frame 3 this reaches 4, the last frame.
  c->nextFrame();
  c->nextFrame();  // stays on the last frame: not a request beyond it
  EXPECT_TRUE(catalog.frameFaults().empty());

  // Both calls land on frame 4 and leave one note between them. Frame 0 is then clamped to 1, and
  // the unknown label leaves the clip there.
  c->gotoAndStop(7);
  c->gotoAndStop(7);
  c->gotoAndPlay(0);
  c->gotoAndStop("dark");
  c->addFrameAction(9, [] {});
  EXPECT_EQ(catalog.frameFaults(), (std::set<std::string>{
                                       "\"lamp\": went to frame 7 of 4",
                                       "\"lamp\": went to frame 0 of 4",
                                       "\"lamp\": no label \"dark\"",
                                       "\"lamp\": an action on frame 9 of 4",
                                   }));
  int lines = 0;
  for (const auto& l : log.lines())
    if (l.find("frame 7 of 4") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(c->currentFrame(), 1);  // still clamped

  // A placeholder takes any frame and has no labels to miss: missing() tells of it instead.
  auto p = std::make_shared<Clip>(catalog, "no art yet");
  p->gotoAndStop(5);
  p->gotoAndStop("anything");
  p->addFrameAction(8, [] {});
  EXPECT_EQ(catalog.frameFaults().size(), 4u);
}

// Each reached frame of the clip notes its name.
void noteFrames(Clip& c, const std::string& name, std::vector<std::string>& notes) {
  // The name is captured by copy, since callers pass temporaries that are gone when the action
  // runs. The vector is captured by reference and must outlive every later step of the clip.
  for (int f = 1; f <= c.totalFrames(); ++f) c.addFrameAction(f, [&notes, name] { notes.push_back(name); });
}

TEST_F(ClipTest, PlayingClipsStepInTheTreesOrderWhateverOrderTheyStartedIn) {
  auto group = std::make_shared<Sprite>();
  auto a = make(), b = make(), c = make(), inner = make(), late = make();
  group->addChild(a);
  group->addChild(b);
  stage.addChild(late);
  stage.addChild(group);
  stage.addChild(c);
  c->addChild(inner);
  std::vector<std::string> notes;
  noteFrames(*a, "a", notes);
  noteFrames(*b, "b", notes);
  noteFrames(*c, "c", notes);
  noteFrames(*inner, "inner", notes);
  noteFrames(*late, "late", notes);
  // Started last and first in the tree: a clip that a frame action starts steps from the
  // next frame on.
  a->addFrameAction(2, [&] {
    notes.push_back("a");
    late->play();
  });
  // Started in the reverse of tree order, so a stage that stepped clips in starting order would
  // fail the first check.
  inner->play();
  c->play();
  b->play();
  a->play();
  sched.runFrames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"a", "b", "c", "inner"}));
  notes.clear();
  sched.runFrames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"late", "a", "b", "c", "inner"}));

  notes.clear();
  // The children of the stage are now c, late, group, and those of the group b, a. A clip steps
  // before its own children, so inner follows c directly.
  stage.setChildIndex(c.get(), 0);
  group->setChildIndex(b.get(), 0);
  sched.runFrames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"c", "inner", "late", "b", "a"}));
}

TEST_F(ClipTest, TheStageListsTheClipsThatPlayOnIt) {
  auto group = std::make_shared<Sprite>();
  auto c = make();
  c->play();
  EXPECT_EQ(stage.playingClips(), 0u) << "off the stage";
  group->addChild(c);
  stage.addChild(group);
  EXPECT_EQ(stage.playingClips(), 1u);
  c->stop();
  EXPECT_EQ(stage.playingClips(), 0u);
  c->gotoAndPlay(2);
  EXPECT_EQ(stage.playingClips(), 1u);
  group->removeFromParent();
  // Removing an ancestor takes the clip off the list, but it stays in the playing state: once the
  // group is back, it steps from 2 to 3 with no new call to play().
  EXPECT_EQ(stage.playingClips(), 0u);
  sched.runFrames(2);
  EXPECT_EQ(c->currentFrame(), 2) << "a playing clip off the stage rests";
  stage.addChild(group);
  sched.runFrames(1);
  EXPECT_EQ(c->currentFrame(), 3);
  c->nextFrame();
  // Stepping by hand also stops the clip.
  EXPECT_EQ(stage.playingClips(), 0u);
  c->play();
  c->removeFromParent();
  group->addChild(c);
  EXPECT_EQ(stage.playingClips(), 1u) << "listed once";
  group->removeChild(c.get());
  stage.addChild(c);
  c.reset();
  EXPECT_EQ(stage.playingClips(), 1u) << "held by the stage";
  stage.removeAllChildren();
  EXPECT_EQ(stage.playingClips(), 0u) << "destroyed";
  // Runs a frame after a listed clip was destroyed, so a stale entry in the stage's list would be
  // touched here.
  sched.runFrames(1);
}

TEST_F(ClipTest, AClipOutlivesItsStage) {
  auto c = make();
  {
    // Locals are destroyed in reverse order, so the stage goes before the scheduler it was built
    // on, while c lives on outside the block.
    Scheduler s;
    Stage other(s, 100, 100);
    other.addChild(c);
    c->play();
    EXPECT_EQ(other.playingClips(), 1u);
  }
  EXPECT_EQ(c->stage(), nullptr);
  // The clip was still playing when its stage went, so stopping it now must not reach for that
  // stage.
  c->stop();
  stage.addChild(c);
  c->play();
  EXPECT_EQ(stage.playingClips(), 1u);
}
