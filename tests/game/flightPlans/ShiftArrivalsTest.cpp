// Runway arrivals in a running shift: the airport's spawns find their routes in the
// registry, the aircraft fly them, land and are handed on.
#include <gtest/gtest.h>

#include "game/levels/LevelFixture.h"
#include "general/Aircraft.h"
#include "levels/Level1.h"
#include "levels/Level2.h"
#include "levels/Level3.h"
#include "levels/Level4.h"
#include "levels/Level6.h"

namespace flightplans_test {
namespace {

using level_test::LevelFixture;

class ShiftArrivalsTest : public LevelFixture {
 protected:
  template <class L>
  void flyAShift(int airport) {
    main->level = airport;
    auto l = std::make_shared<L>(*main);
    main->addChild(l);
    int landed = 0;
    int crossings = 0;
    // Six minutes of play: the opening aircraft and the first spawns land; the player
    // clears every aircraft that waits at a hold-short point to cross.
    for (int i = 0; i < 24 * 360; ++i) {
      hp.runFrames(1);
      for (auto& a : l->pool.aircraft) {
        if (!a->active) continue;
        if (a->flightPhase == "landing_roll") ++landed;
        if (a->instruction == "hold_short_of_a_runway" && a->speed == 0) {
          a->cross_a_runway();
          ++crossings;
        }
      }
    }
    if (airport == 6) {
      EXPECT_GT(crossings, 0);
    }
    EXPECT_GT(landed, 0) << "airport " << airport;
    EXPECT_GT(l->book.arrivals, 0) << "airport " << airport;
    EXPECT_FALSE(hp.log().contains("route registry: no route")) << "airport " << airport;
    l->close("showProfile");
  }
};

TEST_F(ShiftArrivalsTest, Airport1) {
  flyAShift<Level1>(1);
}
TEST_F(ShiftArrivalsTest, Airport2) {
  flyAShift<Level2>(2);
}
TEST_F(ShiftArrivalsTest, Airport3) {
  flyAShift<Level3>(3);
}
TEST_F(ShiftArrivalsTest, Airport4) {
  flyAShift<Level4>(4);
}
TEST_F(ShiftArrivalsTest, Airport6) {
  flyAShift<Level6>(6);
}

}  // namespace
}  // namespace flightplans_test
