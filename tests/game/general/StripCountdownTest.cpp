// The challenge strip and its countdown: the strip's start (caption, value, start delay),
// its texts as the watcher sees them, the countdown's text from its start to its end on the
// clock of milliseconds, and its pause and resume, which only the level's explicit calls
// make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/LevelFixture.h"
#include "general/InfoBarOverlay.h"
#include "tools/CountdownTimer.h"

namespace {

using level_test::LevelFixture;
using level_test::ProbeLevel;

// Counts the time-up call and notes the scheduler's time at it, so a test can check both that the
// countdown ended once and when it did. A completedAt still at -1 means no end was heard.
class CountdownLevel : public ProbeLevel {
 public:
  using ProbeLevel::ProbeLevel;
  void countdownTimerComplete() override {
    ++completes;
    completedAt = platform().scheduler.now();
  }
  int completes = 0;
  double completedAt = -1;
};

class StripTest : public LevelFixture {
 protected:
  // The observer is attached after the level has started, so lines holds nothing the level
  // reported while starting. Each report becomes one line, the call's name and then every argument
  // in brackets, such as "countdown [04:59]" or "strip [CAPTION:] [0]". The helpers below cut
  // their texts out of exactly this form.
  StripTest() {
    addAsset("InfoBarOverlay", 1);
    addAsset("CountdownTimer", 1);
    level = startLevel<CountdownLevel>();
    level->observer = [this](const std::string& call, const std::vector<std::string>& args) {
      std::string l = call;
      for (const auto& a : args) l += " [" + a + "]";
      lines.push_back(l);
    };
  }

  // Length is in seconds and delay in milliseconds: 300 with 5000 gives a five-minute countdown
  // that appears five seconds later. The strip is both stored in the level's bar and added as its
  // child, and the returned pointer lets a test go on reading it after the level has closed.
  std::shared_ptr<InfoBarOverlay> addStrip(bool includeTimer, int length, double delay,
                                           const std::string& label = "CAPTION:",
                                           const std::string& value = "0") {
    auto s = std::make_shared<InfoBarOverlay>(includeTimer, length, delay, label, value);
    s->x = 0;
    s->y = 768;
    level->bar.infoBarOverlay = s;
    level->addChild(s);
    return s;
  }

  // The countdown texts the watcher was told, in order.
  std::vector<std::string> countdownTexts() const {
    std::vector<std::string> out;
    // "countdown [" is 11 characters and the closing bracket one more, hence the 11 and the 12:
    // "countdown [04:59]" has 17 characters, so 5 are taken from position 11, giving "04:59".
    for (const auto& l : lines)
      if (l.rfind("countdown ", 0) == 0) out.push_back(l.substr(11, l.size() - 12));
    return out;
  }

  // Runs frames until the countdown shows `text` (at most `limit` frames).
  void runUntilShown(const CountdownTimer& c, const std::string& text, int limit = 5000) {
    // Stops on the first frame that shows the text, so the time left is then within one frame of
    // the top of that second. The ASSERT leaves only this helper when it fails; the calling test
    // goes on.
    for (int i = 0; i < limit && c.time_txt->text != text; ++i) hp.runFrames(1);
    ASSERT_EQ(c.time_txt->text, text);
  }

  std::shared_ptr<CountdownLevel> level;
  std::vector<std::string> lines;
};

TEST(CountdownText, MinutesAndSecondsEachWithTwoDigits) {
  // Part seconds are dropped, not rounded: 299958.3 ms, one frame of 1000/24 ms below five
  // minutes, holds 299 whole seconds and reads 04:59, and 59999 reads 00:59. Minutes are not
  // capped at one digit, as 720000 shows.
  const std::pair<double, const char*> cases[] = {
      {300000, "05:00"}, {299958.3, "04:59"}, {60000, "01:00"}, {59999, "00:59"},
      {31990, "00:31"},  {10000, "00:10"},    {1001, "00:01"},  {720000, "12:00"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(CountdownTimer::runningText(ms), text) << ms;
}

TEST_F(StripTest, OnBeingAddedItShowsCaptionAndValueAndTellsTheWatcherOfChangesOnly) {
  auto strip = addStrip(false, 180, 0, "ARRIVALS WAITING TO LAND:", "15");
  EXPECT_EQ(strip->level, level.get());
  EXPECT_EQ(strip->label->text, "ARRIVALS WAITING TO LAND:");
  EXPECT_EQ(strip->value->text, "15");
  // Only a changed text is reported: 15 equals the "15" already shown, 14 is new, and the string
  // "14" equals the number just set. With the line from being added, that makes two.
  strip->setValue(15);
  strip->setValue(14);
  strip->setValue("14");
  std::vector<std::string> strips;
  for (const auto& l : lines)
    if (l.rfind("strip ", 0) == 0) strips.push_back(l);
  EXPECT_EQ(strips, (std::vector<std::string>{"strip [ARRIVALS WAITING TO LAND:] [15]",
                                              "strip [ARRIVALS WAITING TO LAND:] [14]"}));
  // A strip without a countdown never makes one, whatever length and delay it was given.
  hp.advance(400000);
  // The 400 seconds run above outlast the 180-second length, so a countdown made by mistake would
  // have had time both to start and to end.
  EXPECT_FALSE(strip->countdownTimer);
  EXPECT_FALSE(strip->beginTimer);
}

TEST_F(StripTest, TapsPassThroughTheStripToThePlayField) {
  addStrip(true, 60, 10);
  // The 10 ms delay is over by now, so the countdown is on the strip when the points are tested
  // and its box is covered too.
  hp.advance(100);
  ASSERT_TRUE(level->bar.infoBarOverlay);
  // The caption's middle, the value and the countdown's box all lie over the field.
  for (platform::Point p : {platform::Point{400, 684}, platform::Point{760, 684}, platform::Point{50, 684}}) {
    // The hit must be the background itself: if the strip or one of its children took taps, it
    // would be returned here instead.
    platform::DisplayObject* hit = main->hitTest(p.x, p.y);
    EXPECT_EQ(hit, level->field.bg.get()) << p.x << "," << p.y;
  }
}

TEST_F(StripTest, AThreeHundredSecondCountdownRunsFrom0459To0001AndEndsOnceWith000) {
  // Taken before the strip is added, so that the countdown's creation can be worked out exactly as
  // this time plus the 5000 ms delay.
  const double shown = hp.platform().scheduler.now();
  auto strip = addStrip(true, 300, 5000);
  hp.advance(4990);
  EXPECT_FALSE(strip->countdownTimer) << "made only when the start delay ends";
  hp.advance(10);
  ASSERT_TRUE(strip->countdownTimer);
  auto countdown = strip->countdownTimer;
  EXPECT_EQ(countdown->parent(), strip.get());
  EXPECT_EQ(countdown->x, 6);
  EXPECT_EQ(countdown->y, -70);
  const double created = shown + 5000;
  EXPECT_DOUBLE_EQ(countdown->targetTime, created + 300000);
  // One frame is enough to leave the full length: about 299958 ms remain, which reads 04:59.
  hp.runFrames(1);
  EXPECT_EQ(countdown->time_txt->text, "04:59");
  hp.advance(300000);
  EXPECT_EQ(level->completes, 1);
  // Time-up comes when less than a whole second is left, so a 300-second countdown ends about
  // 299000 ms after its creation, on the first frame at or past that point. "00:00" is therefore
  // not shown; the end has its own text, "0:00".
  EXPECT_GE(level->completedAt - created, 299000);
  EXPECT_LT(level->completedAt - created, 299000 + 1000.0 / 24 + 1e-6) << "within a frame";
  EXPECT_EQ(countdown->time_txt->text, "0:00");
  const auto texts = countdownTexts();
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], "05:00") << "the full length until the first update";
  EXPECT_EQ(texts[1], "04:59");
  EXPECT_EQ(texts[texts.size() - 2], "00:01");
  EXPECT_EQ(texts.back(), "0:00");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "00:00"), 0);
  // One line for 05:00, 299 for 04:59 down to 00:01 and one for 0:00 make 301. A repeated text or
  // a skipped second would change the count.
  EXPECT_EQ(texts.size(), 301u) << "one line per shown second, and the end";

  // After time-up a pause and a resume change nothing and call nothing.
  countdown->pause();
  countdown->unPause();
  hp.advance(5000);
  EXPECT_EQ(level->completes, 1);
  EXPECT_EQ(countdown->time_txt->text, "0:00");
  EXPECT_EQ(countdown->state(), CountdownTimer::State::Ended);
}

TEST_F(StripTest, APausedCountdownKeepsItsTimeLeftAndEndsThatMuchLater) {
  auto strip = addStrip(true, 60, 100);
  hp.advance(100);
  auto countdown = strip->countdownTimer;
  ASSERT_TRUE(countdown);
  runUntilShown(*countdown, "00:31");
  countdown->pause();
  const double kept = countdown->rememberTimeLeft;
  EXPECT_GT(kept, 31000);
  // The pause lasts as long as the whole countdown, so one that kept running would have ended by
  // now.
  hp.advance(60000);
  EXPECT_EQ(countdown->time_txt->text, "00:31");
  countdown->pause();  // a second pause keeps the first kept time
  EXPECT_DOUBLE_EQ(countdown->rememberTimeLeft, kept);
  const double resumed = hp.platform().scheduler.now();
  countdown->unPause();
  const double target = countdown->targetTime;
  // The end is moved to the resume time plus the kept time, so the length of the pause drops out
  // of the sum.
  EXPECT_DOUBLE_EQ(target, resumed + kept);
  hp.runFrames(1);
  EXPECT_EQ(countdown->time_txt->text, "00:31") << "the next frame shows the kept time";
  countdown->unPause();  // a resume of a running countdown does not move its end
  EXPECT_DOUBLE_EQ(countdown->targetTime, target);
  hp.advance(40000);
  EXPECT_EQ(level->completes, 1);
  // The last second is not played out here either: with about 31960 ms kept, time-up comes about
  // 30960 ms after the resume, give or take a frame.
  EXPECT_NEAR(level->completedAt - resumed, kept - 1000, 1000.0 / 24 + 1e-6);
}

TEST_F(StripTest, APauseBeforeTheFirstUpdateKeepsTheFullLength) {
  auto strip = addStrip(true, 180, 50);
  hp.advance(50);  // the delay ends on a timer, before this instant's frame
  auto countdown = strip->countdownTimer;
  ASSERT_TRUE(countdown);
  countdown->pause();
  // No frame has updated the countdown yet, so the time kept is its full 180 seconds in
  // milliseconds.
  EXPECT_DOUBLE_EQ(countdown->rememberTimeLeft, 180000);
  EXPECT_EQ(countdown->time_txt->text, "03:00");
}

TEST_F(StripTest, TheCountdownIgnoresTheLevelsPausedFlag) {
  // The level is paused before the strip exists, so both the start delay and the first seconds of
  // the countdown fall inside the pause.
  level->pause();  // a dialog open when the start delay ends
  auto strip = addStrip(true, 120, 1000);
  hp.advance(1000);
  auto countdown = strip->countdownTimer;
  ASSERT_TRUE(countdown) << "the start delay runs while the level is paused";
  hp.advance(2000);
  // Two of the 120 seconds are gone, leaving 118, although the level has been paused throughout.
  EXPECT_EQ(countdown->time_txt->text, "01:58") << "runs from its creation";
  const double target = countdown->targetTime;
  level->unPause();
  EXPECT_DOUBLE_EQ(countdown->targetTime, target);
  EXPECT_EQ(countdown->state(), CountdownTimer::State::Running);
}

TEST_F(StripTest, ALevelClosedDuringTheStartDelayMakesNoCountdown) {
  auto strip = addStrip(true, 60, 5000);
  hp.advance(2000);
  // Closed 2000 ms into the 5000 ms delay; the 10000 ms that follow run well past the moment the
  // countdown would have been made.
  level->close("");
  hp.advance(10000);
  EXPECT_FALSE(strip->countdownTimer);
  EXPECT_EQ(level->completes, 0);
}

TEST_F(StripTest, AClosedLevelHearsNothingFromItsCountdown) {
  auto strip = addStrip(true, 10, 10);
  hp.advance(2000);
  ASSERT_TRUE(strip->countdownTimer);
  // The text is copied before the close for comparison. The 20 seconds after it cover the rest of
  // the 10-second countdown, so a frame handler or timer left running would change the text or
  // call the level.
  const std::string text = strip->countdownTimer->time_txt->text;
  level->close("");
  hp.advance(20000);
  EXPECT_EQ(level->completes, 0);
  EXPECT_EQ(strip->countdownTimer->time_txt->text, text);
}

}  // namespace
