/*
 * Assembles airport 2 as one data record and registers it together with its hook class and its
 * routes. The record describes runways, gates, traffic, unlock states and arrows, and takes its
 * list of progress checks from a helper. Checks and type draw reach Airport2Hook through member
 * pointers, so its two unlocked switches link a scripted guest to the later traffic. Routes are
 * named by string in the record and in the route tables; the compiler can't match those strings to
 * the registered classes, so a misspelt name still compiles.
 */
#include "flightPlans/airport2/Airport2.h"

#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/airport2/Airport2Hook.h"
#include "flightPlans/airport2/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport2/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport2/apron_departures/Apron1_departure.h"
#include "flightPlans/airport2/apron_departures/Apron2_departure.h"
#include "flightPlans/airport2/apron_departures/Apron3_departure.h"
#include "flightPlans/airport2/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport2/arrivals/Runway_03_arrival.h"
#include "flightPlans/airport2/arrivals/Runway_09_arrival.h"
#include "flightPlans/airport2/arrivals/Runway_33_arrival.h"
#include "flightPlans/airport2/departures/Helicopter_departure.h"
#include "flightPlans/airport2/departures/Runway_03_departure.h"
#include "flightPlans/airport2/departures/Runway_09_departure.h"
#include "flightPlans/airport2/departures/Runway_33_departure.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_03.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_09.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_33.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_helipad_2.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

namespace airport2 {

namespace {

// The one-second checks, in this order. The A380's check stands late in the list although
// its threshold is the lowest.
std::vector<shift::Check> checks() {
  using namespace shift;
  // Each check starts with its number, threshold and actions; the numbers are labels, as 20 to 22
  // stand between 5 and 6. Spacing moves in four rounds: a smaller value, a trafficBash two counts
  // later, then a larger value. The first round is 14000 at 48, bash at 50, 18000 at 70; the last
  // is 9000 at 238, bash at 240, 15000 at 270. Smog is due at 102, after its popup, and its
  // removal at 112. Checks 9 and 14 each name the switch that their own hook sets once the guest
  // has spawned.
  const char* happy = Face::supervisor_happy;
  return {
      {1, 48, {spacing(14000)}},
      {2, 50, {trafficBash()}},
      {3, 70, {spacing(18000)}},
      {4, 70, {openFacility(2, "\nYou've unlocked the helipad!", 2)}, Counter::Movements, 2},
      {5, 100, {hundredMovements()}},
      {20,
       102,
       {weather(popup("Smog alert!  Southerly winds are pushing thick city pollution our way!",
                      Face::supervisor_neutral))}},
      {21, 102, {weather(hook(&Airport2Hook::add_smog))}},
      {22, 112, {weather(hook(&Airport2Hook::remove_smog))}},
      {6, 105, {spacing(12000)}},
      {7, 107, {trafficBash()}},
      {8, 130, {spacing(17000)}},
      {9,
       130,
       {popup("Expect to see the Concorde fly in here very soon!", happy),
        hook(&Airport2Hook::concordeArrival)},
       Counter::Movements,
       0,
       &Airport2Hook::unlockedConcorde},
      {10, 150, {emergency()}},
      {11, 178, {spacing(10000)}},
      {12, 180, {trafficBash()}},
      {13, 220, {spacing(16000)}},
      {14,
       5,
       {popup("A new Airbus A380 service will be commencing very soon!", happy),
        hook(&Airport2Hook::a380Arrival)},
       Counter::Movements,
       0,
       &Airport2Hook::unlockedA380},
      {15, 225, {emergency()}},
      {16, 238, {spacing(9000)}},
      {17, 240, {trafficBash()}},
      {19, 270, {spacing(15000)}},
  };
}

using airports::Takers;

// Designated initialisers must follow the declaration order of AirportRecord's members, so a field
// may be left out here but not moved.
airports::AirportRecord record() {
  using shift::Spot;
  // Some values occur twice and must change together: runway 09's arrow (414, 102, 90) is also the
  // arriving spot for "RUNWAY 09" in destinationArrows, and the other runways and the helipad
  // repeat theirs likewise. Primary arrivals start at x = -300 or 1324, 300 beyond their routes'
  // entry points at 0 and 1024; the opening pair start 10 beyond. A gated entry in the type draw
  // names a livery, its switch and a substitute: with both switches off the ten entries hold three
  // B737_red and three B747_white, with both on two and one.
  return airports::AirportRecord{
      .background = "Level_2_Background",
      .radarMap = {"RadarMap2_2_s", 71, 58, "RadarMap2_2_l", 193, 155},
      .runways =
          {
              {.rect = {439, 81, 78, 39},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_09",
               .panelText = "RUNWAY 09",
               .readBackRunway = "09",
               .arrowX = 414,
               .arrowY = 102,
               .arrowRotation = 90,
               .abortRoute = "Runway_09_arrival"},
              {.rect = {546, 386, 86, 95},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_33",
               .panelText = "RUNWAY 33",
               .readBackRunway = "33",
               .arrowX = 628,
               .arrowY = 495,
               .arrowRotation = 330,
               .abortRoute = "Runway_33_arrival"},
              {.rect = {648, 386, 86, 95},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_03",
               .panelText = "RUNWAY 03",
               .readBackRunway = "03",
               .arrowX = 651,
               .arrowY = 496,
               .arrowRotation = 30,
               .abortRoute = "Runway_03_arrival"},
              {.rect = {627, 38, 20, 20},
               .takers = Takers::HelicopterOnly,
               .changeRoute = "RunwayChange_helipad_2",
               .panelText = "HELIPAD",
               .replyKey = Reply::thank_you,
               .arrowWith = 2,
               .arrowX = 600,
               .arrowY = 71,
               .arrowRotation = 60},
          },
      // Gate 11 is the helipad.
      .gates = {{1, 526, 286},
                {2, 526, 257},
                {3, 526, 228},
                {4, 542, 199},
                {5, 675, 199},
                {6, 693, 228},
                {7, 693, 257},
                {8, 693, 286},
                {11, 666, 36}},
      .baseSpacing = 19000,
      .primary = {{"Runway_03_arrival", -300, 534, 100, 140, 40, "03"},
                  {"Runway_33_arrival", 1324, 192, 230, 140, 30, "33"},
                  {"Runway_09_arrival", -300, 500, 50, 140, 30, "09"}},
      // No first extra facility: no special-1 timer.
      .special2 = {150000, {{"Helicopter_arrival", -300, 590, 60, 110}}, &Livery::Apache},
      .opening = {{0, "Runway_09_arrival", -10, 257, 50, 800, "09"},
                  {1, "Runway_33_arrival", 1034, 435, 230, 800, "33"}},
      // The A380 liveries and the Concorde join the draw once they have come (or from the
      // start in states 2 to 4).
      .types = {{{"33", "03", "09"},
                 {{{Livery::Concorde, &Airport2Hook::unlockedConcorde, Livery::B737_red},
                   Livery::B737_red,
                   Livery::B737_red,
                   Livery::B737_blue,
                   Livery::B737_white,
                   Livery::B747_red,
                   Livery::B747_blue,
                   {Livery::A380_white, &Airport2Hook::unlockedA380, Livery::B747_white},
                   {Livery::A380_green, &Airport2Hook::unlockedA380, Livery::B747_white},
                   Livery::B747_white}}}},
      .checks = checks(),
      .destinationArrows =
          {{{.key = "RUNWAY 33", .departing = Spot{344, 0, 330}, .arriving = Spot{628, 495, 330}},
            {.key = "RUNWAY 03", .departing = Spot{938, 0, 30}, .arriving = Spot{651, 496, 30}},
            {.key = "RUNWAY 09", .departing = Spot{1024, 101, 90}, .arriving = Spot{414, 102, 90}},
            {.key = "ON HELIPAD", .always = Spot{600, 71, 60}},
            {.key = "FROM HELIPAD", .always = Spot{0, 417, 240}}},
           {&AircraftType::Apache}},
      // The helipad covered in state 0, open from state 1; from state 2 the A380 and the
      // Concorde are in the type draw.
      .states = {{.states = {0}, .covers = {CoverKind::HelipadCover}},
                 {.states = {1}, .facility2 = true},
                 {.states = {2, 3, 4},
                  .facility2 = true,
                  .switches = {&Airport2Hook::unlockedA380, &Airport2Hook::unlockedConcorde}}},
      .coverPlaces = {{CoverKind::HelipadCover, "HelipadCover_2", 615, 0}},
      .nextAirport = 3,
      .unlockTip = "(Only 100 is needed to unlock level 3)",
      .awards = {"\nAchievement Award:\n100 Planes Moved!", "Achievement Award:\n250 Planes Moved!"},
  };
}

}  // namespace

// The gate decides the way out. Traffic from runway 33 goes through Apron1_arrival, where gates 1
// to 3 lead to Apron1_departure and runway 33, and gate 4 to Apron3_departure and runway 09.
// Runways 03 and 09 feed Apron2_arrival, where gate 5 joins that north row and gates 6 to 8 leave
// by Apron2_departure for runway 03.
void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport2Hook>();
  // The runway arrivals are global classes, so their names must be unique across airports; the
  // apron classes live in airport2 and may share a name with another airport's.
  r.route<Runway_03_arrival>();
  r.route<Runway_09_arrival>();
  r.route<Runway_33_arrival>();
  r.route<airport2::Apron1_arrival>();
  r.route<airport2::Apron2_arrival>();
  r.route<airport2::Apron1_departure>();
  r.route<airport2::Apron2_departure>();
  r.route<airport2::Apron3_departure>();
  r.route<airport2::Runway_03_departure>();
  r.route<airport2::Runway_09_departure>();
  r.route<airport2::Runway_33_departure>();
  // The changeRoute strings in the record name these four classes, one for each entry in its
  // runways list.
  r.route<RunwayChange_03>();
  r.route<RunwayChange_09>();
  r.route<RunwayChange_33>();
  r.route<RunwayChange_helipad_2>();
  r.route<airport2::Helicopter_arrival>();
  r.route<airport2::Helicopter_departure>();
}

}  // namespace airport2
