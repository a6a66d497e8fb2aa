// The lookups of an airport's shift script, on airport 1's record: the primary draw by
// shares, the type tables, the destination arrow by panel text and phase, the cases of the
// progress states.
#include "flightPlans/ShiftScript.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "flightPlans/Airports.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "platform/core/Random.h"
#include "tools/Tools.h"

namespace {

const airports::AirportRecord& airport1() {
  return airports::record(1);
}

// With shares of 40, 30 and 30 the running totals are 40, 70 and 100. The cases take both ends of
// each stream: 40 still belongs to runway 18 and 41 is the first draw for 27R.
TEST(ShiftScript, ThePrimaryDrawTakesTheStreamsByCumulativeShares) {
  const struct {
    int r;
    const char* route;
  } cases[] = {{1, "Runway_18_arrival"},   {40, "Runway_18_arrival"},  {41, "Runway_27R_arrival"},
               {70, "Runway_27R_arrival"}, {71, "Runway_27L_arrival"}, {100, "Runway_27L_arrival"}};
  for (const auto& c : cases) {
    const airports::Arrival* s = airports::byShare(airport1().primary, c.r);
    ASSERT_NE(s, nullptr) << c.r;
    // Compares the characters, since two equal route names need not share an address.
    EXPECT_STREQ(s->route, c.route) << "r = " << c.r;
  }
  // With no streams to choose from the result is null, so a caller has to check it before use.
  EXPECT_EQ(airports::byShare({}, 50), nullptr);
}

TEST(ShiftScript, TenThousandSeededDrawsComeNearTheShares) {
  // The fixed seed makes the counts repeatable, so the tolerances below cannot fail by chance from
  // run to run.
  platform::Random random(7);
  std::map<std::string, int> seen;
  // The result is dereferenced unchecked, which relies on every draw falling within the shares.
  for (int i = 0; i < 10000; ++i)
    ++seen[airports::byShare(airport1().primary, Tools::draw(random, 100))->route];
  // The spread of such a count is about 49 for a share of 40 in 100 and 46 for 30, so 150 allows
  // roughly three standard deviations.
  EXPECT_NEAR(seen["Runway_18_arrival"], 4000, 150);
  EXPECT_NEAR(seen["Runway_27R_arrival"], 3000, 150);
  EXPECT_NEAR(seen["Runway_27L_arrival"], 3000, 150);
}

TEST(ShiftScript, ATypeTableServesItsRunwayKeysOnly) {
  const shift::TypeTable* runways = shift::tableFor(airport1().types, "27L");
  ASSERT_NE(runways, nullptr);
  // Equal pointers show that both runways are served by one table and not by two copies.
  EXPECT_EQ(runways, shift::tableFor(airport1().types, "18"));
  EXPECT_EQ(runways->rows[0].livery, &Livery::B737_red);
  EXPECT_EQ(runways->rows[9].livery, &Livery::B747_blue);
  const shift::TypeTable* small = shift::tableFor(airport1().types, "05");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->rows[3].livery, &Livery::DH8_red);
  // A key that no table lists gives null instead of falling back to another table.
  EXPECT_EQ(shift::tableFor(airport1().types, "33"), nullptr);
}

TEST(ShiftScript, TheArrowGoesByPanelTextPhaseAndType) {
  const struct {
    const char* text;
    const char* phase;
    const AircraftType* type;
    // When false, arrowSpot must return nothing, and the spot beside it is left empty and not
    // compared.
    bool onField;
    shift::Spot spot;
  } cases[] = {
      {"RUNWAY 05", "takeoff_roll", &AircraftType::LR35, true, {1024, 50, 50}},
      {"RUNWAY 05", "climbout", &AircraftType::LR35, true, {1024, 50, 50}},
      {"RUNWAY 05", "final_approach", &AircraftType::LR35, true, {372, 597, 50}},
      {"RUNWAY 18", "inbound", &AircraftType::B737, true, {559, 166, 180}},
      {"RUNWAY 18", "runway_change", &AircraftType::B737, true, {559, 166, 180}},
      {"RUNWAY 27L", "takeoff_roll", &AircraftType::B747, true, {160, 768, 180}},
      {"RUNWAY 27R", "climbout", &AircraftType::B737, false, {}},  // no departure row
      {"RUNWAY 27R", "taxi_in", &AircraftType::B737, false, {}},   // taxiing: off the field
      {"ON HELIPAD", "loading", &AircraftType::Apache, true, {706, 441, 180}},
      {"FROM HELIPAD", "heli_climb", &AircraftType::Apache, true, {800, 0, 360}},
      {"ON HELIPAD", "vectors", &AircraftType::Apache, true, {706, 441, 180}},  // exempt on vectors
      {"RUNWAY 18", "vectors", &AircraftType::B737, true, {-200, -200, 180}},
      {"HELIPAD", "runway_change", &AircraftType::Apache, false, {}},  // no row
  };
  // The phase decides as much as the text: "RUNWAY 05" points to (1024, 50) on takeoff_roll but to
  // (372, 597) on final_approach. A plane on vectors still gets a spot, at (-200, -200), which
  // differs from getting none.
  for (const auto& c : cases) {
    auto spot = shift::arrowSpot(airport1().destinationArrows, c.text, c.phase, *c.type);
    ASSERT_EQ(spot.has_value(), c.onField) << c.text << " " << c.phase;
    // The line above has confirmed that an empty result was expected, and reading its fields would
    // be invalid.
    if (!spot) continue;
    EXPECT_EQ(spot->x, c.spot.x) << c.text << " " << c.phase;
    EXPECT_EQ(spot->y, c.spot.y) << c.text << " " << c.phase;
    EXPECT_EQ(spot->rotation, c.spot.rotation) << c.text << " " << c.phase;
  }
}

TEST(ShiftScript, EveryProgressStateHasItsCase) {
  // A state below the first has no case, so the lookup returns null.
  EXPECT_EQ(shift::caseFor(airport1().states, -1), nullptr);
  ASSERT_NE(shift::caseFor(airport1().states, 0), nullptr);
  EXPECT_EQ(shift::caseFor(airport1().states, 0)->covers.size(), 2u);
  EXPECT_TRUE(shift::caseFor(airport1().states, 1)->facility1);
  EXPECT_FALSE(shift::caseFor(airport1().states, 1)->facility2);
  // States 2, 3 and 4 are each looked up, so a gap among the later states would show.
  for (int state : {2, 3, 4}) EXPECT_TRUE(shift::caseFor(airport1().states, state)->facility2) << state;
}

}  // namespace
