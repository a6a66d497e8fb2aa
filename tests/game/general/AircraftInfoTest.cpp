/*
 * Checks the info box that opens with an aircraft's panel: the fuel gauge's frame arithmetic and
 * the texts. The box copies the aircraft's values when it is shown, so later changes to the
 * aircraft do not reach an open box.
 */
#include <gtest/gtest.h>

#include "game/general/CommandFixture.h"
#include "general/AircraftInfo.h"
#include "general/AircraftType.h"

using namespace command_test;

// The frame is fuel / 10 rounded half up, plus 2: 55 gives 6 + 2 = 8, and 54.9 gives 5 + 2 = 7.
TEST(AircraftInfoGauge, FuelShowsOnFramesTwoToTwelve) {
  struct Case {
    double fuel;
    int frame;
  } cases[] = {{100, 12}, {0, 2}, {10, 3}, {55, 8}, {54.9, 7}, {45, 7}, {44.99, 6}, {95, 12}, {94, 11}};
  for (const Case& c : cases) EXPECT_EQ(AircraftInfo::fuelFrame(c.fuel), c.frame) << c.fuel;
}

// The phase alone picks the wording, and float_dep reads "From: ".
TEST_F(CommandFixture, TheInfoBoxReadsTheAircraftWhenItIsShown) {
  struct Case {
    const char* phase;
    const char* place;
  } cases[] = {
      {"request_taxi", "Dest: "},
      {"taxi_out", "Dest: "},
      {"past_hold_line", "Dest: "},
      {"takeoff_roll", "Dest: "},
      {"climbout", "Dest: "},
      {"heli_climb", "Dest: "},
      {"heli_request_departure", "Dest: "},
      {"float_dep", "From: "},
      {"inbound", "From: "},
      {"loading", "From: "},
      {"expedite_off", "From: "},
      {"aboutToCrash", "From: "},
  };
  auto l = start();
  for (const Case& c : cases) {
    auto a = fly(*l, 5, 300, 400, 0, 0, c.phase);
    a->callsign = "SLJ258";
    a->type = &AircraftType::B737;
    a->airport = "New York";
    a->passengers = 93;
    a->fuel = 46;
    l->openPanel(*a);
    const AircraftInfo& box = *l->bar.aircraftInfo;
    EXPECT_EQ(box.callsign->text, "Callsign: SLJ258");
    EXPECT_EQ(box.type->text, "Type: B737");
    EXPECT_EQ(box.airport->text, std::string(c.place) + "New York") << c.phase;
    EXPECT_EQ(box.passengers->text, "Passengers: 93");
    EXPECT_EQ(box.fuelRemaining->currentFrame(), 7);
    // Not updated while it stays open.
    a->fuel = 100;
    a->passengers = 1;
    EXPECT_EQ(box.passengers->text, "Passengers: 93");
    EXPECT_EQ(box.fuelRemaining->currentFrame(), 7);
    // Closed so that the next case opens a box with fresh values. A live gauge would have gone
    // from frame 7 to 12.
    l->closePanel();
  }
}
