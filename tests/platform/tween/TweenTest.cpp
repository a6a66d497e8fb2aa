/*
 * Checks the easing curves as plain functions, then tweens driven by a Scheduler whose clock moves
 * only when a test advances it. Most tween tests pass the fixture's recording setter to
 * Tween::start, run frames and inspect the collected values. They pin down the life of a tween:
 * the first value is set during start, later ones come with frames, and finished fires at the
 * natural end but not after a stop or the loss of the target.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using platform::ease;
using platform::Easing;
using platform::Scheduler;
using platform::Scope;
using platform::Tween;

namespace {

TEST(Ease, EndsOnZeroAndOneForEveryCurve) {
  for (Easing e : {Easing::Linear, Easing::BounceOut, Easing::StrongOut, Easing::BackIn}) {
    EXPECT_EQ(ease(e, 0), 0) << static_cast<int>(e);
    EXPECT_EQ(ease(e, 1), 1) << static_cast<int>(e);
    // Progress outside 0 to 1 is clamped, so a late frame cannot overshoot the end value.
    EXPECT_EQ(ease(e, -0.5), 0);
    EXPECT_EQ(ease(e, 1.5), 1);
  }
}

TEST(Ease, StrongOutRisesMonotonicallyAndFast) {
  double prev = 0;
  // Starts at 1 because the curve is 0 at 0, which would fail the strict comparison with prev.
  for (int i = 1; i <= 100; ++i) {
    const double v = ease(Easing::StrongOut, i / 100.0);
    EXPECT_GT(v, prev);
    prev = v;
  }
  // At half time the curve is at 1 - 0.5^5 = 0.96875.
  EXPECT_NEAR(ease(Easing::StrongOut, 0.5), 1 - 1.0 / 32, 1e-12);
}

TEST(Ease, BounceOutStaysInRangeAndBounces) {
  int dips = 0;
  double prev = 0;
  for (int i = 1; i <= 1000; ++i) {
    const double v = ease(Easing::BounceOut, i / 1000.0);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 1);
    // The margin keeps rounding noise from counting as a dip.
    if (v < prev - 1e-12) ++dips;
    prev = v;
  }
  EXPECT_GT(dips, 0);  // it falls back after touching 1
  EXPECT_NEAR(ease(Easing::BounceOut, 1 / 2.75), 1, 1e-12);
  EXPECT_NEAR(ease(Easing::BounceOut, 0.999999), 1, 1e-5);
}

TEST(Ease, BackInDipsBelowZeroFirst) {
  double lowest = 0;
  for (int i = 1; i < 100; ++i) lowest = std::min(lowest, ease(Easing::BackIn, i / 100.0));
  // The pull back is about a tenth of the range, so a tween from 100 to 200 first drops to roughly
  // 90.
  EXPECT_LT(lowest, -0.09);
  EXPECT_GT(lowest, -0.11);
  EXPECT_GT(ease(Easing::BackIn, 0.9), 0.5);
}

// Googletest builds a new fixture for each test, so values starts empty. Members are destroyed in
// reverse order, so scope goes before the scheduler.
struct TweenTest : ::testing::Test {
  Scheduler sched;
  Scope scope;
  std::vector<double> values;
  Tween::Setter record() {
    return [this](double v) { values.push_back(v); };
  }
};

TEST_F(TweenTest, StepsEachFrameAndEndsExactlyOnTheEndValue) {
  struct Case {
    Easing easing;
    double from, to, ms;
  };
  for (const Case& c : {Case{Easing::Linear, 0, 10, 500}, Case{Easing::BounceOut, 5, -3.3, 1000},
                        Case{Easing::StrongOut, 1, 0.1, 250}, Case{Easing::BackIn, 100, 200, 700}}) {
    // All cases share one fixture, so the previous case's values must go first.
    values.clear();
    int finished = 0;
    auto tw = Tween::start(sched, scope, record(), c.from, c.to, c.ms, c.easing);
    tw->finished.connect([&] { ++finished; });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front(), c.from);
    sched.advance(c.ms + 500);
    // Compared exactly, since from + (to - from) can miss the end value by a rounding error.
    EXPECT_EQ(values.back(), c.to);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->running());
    // One value per frame up to the end, then nothing more.
    const size_t count = values.size();
    // Twelve frames make 500 ms, so a frame is about 41.67 ms; the 700 ms case gives 16.8, cut to
    // 16, and allows 16 to 19 values. The slack covers the value set at the start and the frame
    // that passes the end.
    EXPECT_GE(count, static_cast<size_t>(c.ms / Scheduler::kFrameMs));
    EXPECT_LE(count, static_cast<size_t>(c.ms / Scheduler::kFrameMs) + 3);
    sched.advance(1000);
    EXPECT_EQ(values.size(), count);
  }
}

TEST_F(TweenTest, FollowsTheCurveAtFrameInstants) {
  const double t0 = sched.now();
  Tween::start(sched, scope, record(), 0, 100, 1000, Easing::StrongOut);
  sched.runFrames(12);  // 500 ms in
  // Progress is taken from the scheduler's clock rather than a fixed 500 ms, so rounding in the
  // frame length cannot matter.
  EXPECT_NEAR(values.back(), 100 * ease(Easing::StrongOut, (sched.now() - t0) / 1000), 1e-9);
}

TEST_F(TweenTest, StopLeavesTheValueAndNeverFinishes) {
  int finished = 0;
  auto tw = Tween::start(sched, scope, record(), 0, 1, 1000, Easing::Linear);
  tw->finished.connect([&] { ++finished; });
  sched.runFrames(5);
  tw->stop();
  const size_t count = values.size();
  sched.advance(2000);
  EXPECT_EQ(values.size(), count);
  EXPECT_LT(values.back(), 1);
  EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, EndedScopeStopsIt) {
  Scope screen;
  auto tw = Tween::start(sched, screen, record(), 0, 1, 1000, Easing::Linear);
  sched.runFrames(2);
  // Ending the scope a tween was started with stops it without a call to stop().
  screen.end();
  EXPECT_FALSE(tw->running());
  const size_t count = values.size();
  sched.advance(2000);
  EXPECT_EQ(values.size(), count);
}

TEST_F(TweenTest, RunsWithoutAHandleAndZeroDurationEndsOnTheNextFrame) {
  int finished = 0;
  // The returned handle dies with this statement, yet the tween runs on. Even with zero duration
  // the end must wait for a frame, or finished would fire before the handler is connected.
  Tween::start(sched, scope, record(), 3, 4, 0, Easing::BounceOut)->finished.connect([&] { ++finished; });
  EXPECT_EQ(values, (std::vector<double>{3}));
  sched.runFrames(1);
  EXPECT_EQ(values, (std::vector<double>{3, 4}));
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, FinishedHandlerMayStartTheNextTween) {
  auto first = Tween::start(sched, scope, record(), 0, 1, 100, Easing::Linear);
  // The second tween is started from inside the first one's signal, with no handle held to either.
  // The last value is 0 only if it ran, because the first ends on 1.
  first->finished.connect([&] { Tween::start(sched, scope, record(), 1, 0, 100, Easing::Linear); });
  first.reset();
  sched.advance(500);
  EXPECT_EQ(values.back(), 0);
}

TEST_F(TweenTest, PropertyMovesTheFieldAndStopsWhenTheObjectIsGone) {
  auto obj = std::make_shared<platform::DisplayObject>();
  auto tw = Tween::property(sched, scope, obj, &platform::DisplayObject::alpha, 0, 1, 1000, Easing::Linear);
  EXPECT_EQ(obj->alpha, 0);
  sched.runFrames(12);
  // Twelve frames are half of the 1000 ms, so alpha should be near 0.5.
  EXPECT_GT(obj->alpha, 0.4);
  EXPECT_LT(obj->alpha, 0.6);
  auto x = Tween::property(sched, scope, obj, &platform::DisplayObject::x, 10, 20, 100, Easing::StrongOut);
  sched.advance(200);
  EXPECT_EQ(obj->x, 20);
  int finished = 0;
  tw->finished.connect([&] { ++finished; });
  // Drops the test's only handle in mid-tween; the tween must not keep the object alive, and it
  // stops without finishing.
  obj.reset();
  sched.advance(2000);
  EXPECT_FALSE(tw->running());
  EXPECT_EQ(finished, 0);
}

}  // namespace
