// Airport 6's shift: the two snow episodes with the runway snow and the clearing chain that
// the end of a snowfall leaves running, the overlapping snowfall, and the last airport's
// hundred-movement check.
#include <gtest/gtest.h>

#include "flightPlans/airport6/Airport6Hook.h"
#include "game/flightPlans/CareerShiftFixture.h"
#include "general/Vocabulary.h"
#include "levels/Level6.h"

using namespace career_test;

namespace {

const char* snowPopup = "openPopup|\nThe weather office says the snow is on it's way!|supervisor_happy";
const char* notice34 =
    "openPopup|Runway 34 snow removal in progress.  Do not use runway 34!|supervisor_neutral";
const char* open34 = "openPopup|Runway 34 has been cleared and is now open.|supervisor_neutral";
const char* notice27 =
    "openPopup|Runway 27 snow removal in progress.  Do not use runway 27!|supervisor_neutral";
const char* bothOpen =
    "openPopup|\nBoth runways have been cleared, and are open once again.|supervisor_neutral";

class Airport6ShiftTest : public CareerShiftFixture {
 protected:
  std::shared_ptr<Level6> start() {
    auto l = shift<Level6>(6, 0);
    // No traffic: nothing collides or lands over the long waits of the chain.
    l->primaryAircraft_timer->stop();
    for (auto& a : l->pool.aircraft)
      if (a->active) a->recycle();
    return l;
  }
  static airport6::Airport6Hook& hooks(Level6& l) { return hookOf<airport6::Airport6Hook>(l); }
  // The times of the chain's popups (each request once), from `from` ms on, in seconds after it.
  std::vector<std::pair<double, std::string>> chainAfter(double from) const {
    std::vector<std::pair<double, std::string>> out;
    std::string last;
    double lastMs = -1;
    for (const auto& e : events) {
      if (e.ms < from) continue;
      for (const char* p : {notice34, open34, notice27, bothOpen})
        if (e.line == p && !(e.line == last && e.ms - lastMs < 6000)) {
          out.push_back({(e.ms - from) / 1000, e.line});
          last = e.line;
          lastMs = e.ms;
        }
    }
    return out;
  }
};

}  // namespace

TEST_F(Airport6ShiftTest, ASnowfallLaysTheSnowAndTheRunwaySnowAndStartsTheClearingChain) {
  main->weather = true;
  auto l = start();
  tickAt(*l, 77);
  EXPECT_TRUE(saw(snowPopup));
  tickAt(*l, 78);
  const double fall = hp.platform().scheduler.now() - 1;
  auto& h = hooks(*l);
  ASSERT_TRUE(h.snow.snowing());
  ASSERT_TRUE(h.clearing.overlay34 && h.clearing.overlay27);
  // From the background up: the snow ground, runway 27's snow, runway 34's snow.
  const int bg = l->getChildIndex(l->field.bg.get());
  EXPECT_EQ(l->getChildAt(bg + 1), h.snow.snowOverlay1);
  EXPECT_EQ(l->getChildAt(bg + 2), h.clearing.overlay27);
  EXPECT_EQ(l->getChildAt(bg + 3), h.clearing.overlay34);
  EXPECT_EQ(h.snow.snowOverlay1->asset().name, "SnowOverlay6");
  // The falling snow covers all 768 rows.
  hp.runFrames(2);
  ASSERT_TRUE(h.snow.canvas);
  bool lowRows = false;
  const platform::Image& canvas = h.snow.canvas->image();
  for (int y = 700; y < 768 && !lowRows; ++y)
    for (int x = 0; x < 1024 && !lowRows; ++x) lowRows = canvas.at(x, y) >> 24;
  EXPECT_TRUE(lowRows);
  EXPECT_EQ(l->hitTest(300, 300), l->field.bg.get());

  // The snow stops at 94; the runway snow and the chain go on to the chain's end.
  tickAt(*l, 94);
  EXPECT_FALSE(h.snow.snowing());
  EXPECT_TRUE(h.clearing.overlay34 && h.clearing.overlay27);
  EXPECT_TRUE(h.clearing.running());
  hp.advance(fall + 216000 - hp.platform().scheduler.now());
  const std::vector<std::pair<double, std::string>> chain = {
      {30, notice34}, {120, open34}, {120, notice27}, {215, bothOpen}};
  EXPECT_EQ(chainAfter(fall), chain);
  EXPECT_FALSE(h.clearing.overlay34 || h.clearing.overlay27);
  EXPECT_FALSE(l->ground.runwayClosed(34) || l->ground.runwayClosed(27));
}

TEST_F(Airport6ShiftTest, WithoutWeatherThereIsNoSnowNoClosureAndNoChainButTheRestOfTheScript) {
  for (const WeatherCase& c : weatherCases()) {
    if (c.acts) continue;
    SCOPED_TRACE(c.name());
    prepare(c);
    auto l = start();
    for (int m : {77, 78, 94, 100, 105, 135, 136, 152}) tickAt(*l, m);
    hp.advance(220000);
    EXPECT_FALSE(saw(snowPopup));
    EXPECT_FALSE(saw("prop|add|SnowOverlay6"));
    EXPECT_FALSE(saw("prop|add|overlay"));
    EXPECT_TRUE(chainAfter(0).empty());
    EXPECT_TRUE(saw("openPopup|Traffic Bash!"));
    // The last airport writes only its own state at 100.
    EXPECT_EQ(linesOf({"unlock|"}), std::vector<std::string>{"unlock|6|3"});
    EXPECT_EQ(l->primaryAircraftSpacing, 18000);
    l->close("showProfile");
  }
}

TEST_F(Airport6ShiftTest, TheChainRunsThroughAPauseAndEndsWithTheShift) {
  main->weather = true;
  auto l = start();
  tickAt(*l, 78);
  const double fall = hp.platform().scheduler.now() - 1;
  l->pause();
  hp.advance(fall + 60000 - hp.platform().scheduler.now());
  EXPECT_TRUE(l->ground.runwayClosed(34));  // the ploughs went to work during the pause
  EXPECT_EQ(chainAfter(fall), (std::vector<std::pair<double, std::string>>{{30, notice34}}));
  l->unPause();
  l->close("showProfile");
  const size_t shown = events.size();
  hp.advance(300000);
  EXPECT_TRUE(chainAfter(fall + 60000).empty());
  EXPECT_EQ(events.size(), shown);
  // The next shift starts with both runways open.
  auto next = start();
  EXPECT_FALSE(next->ground.runwayClosed(34) || next->ground.runwayClosed(27));
}

// 58 movements in less than 215 s: the second snowfall comes while the first chain runs.
TEST_F(Airport6ShiftTest, ASecondSnowfallDuringTheFirstChainRestartsTheChainWithOnePairOfOverlays) {
  main->weather = true;
  auto l = start();
  auto& h = hooks(*l);
  tickAt(*l, 78);
  auto first34 = h.clearing.overlay34;
  tickAt(*l, 94);
  hp.advance(60000);
  ASSERT_TRUE(l->ground.runwayClosed(34));
  tickAt(*l, 135);
  tickAt(*l, 136);
  const double second = hp.platform().scheduler.now() - 1;
  EXPECT_FALSE(l->ground.runwayClosed(34));
  EXPECT_FALSE(l->ground.runwayClosed(27));
  EXPECT_EQ(first34->parent(), nullptr);
  int overlays = 0;
  for (const auto& c : l->children())
    overlays += std::dynamic_pointer_cast<airport6::RunwaySnowOverlay>(c) != nullptr;
  EXPECT_EQ(overlays, 2);
  hp.advance(second + 216000 - hp.platform().scheduler.now());
  const std::vector<std::pair<double, std::string>> chain = {
      {30, notice34}, {120, open34}, {120, notice27}, {215, bothOpen}};
  EXPECT_EQ(chainAfter(second), chain);
  EXPECT_FALSE(h.clearing.running());
}
