/*
 * Builds the data record of airport 6 and registers it with the hook and the route classes. The
 * record names routes by string, and the routes name each other the same way when they hand over.
 * An arrival passes its aircraft to Apron1_arrival, which stands it at a gate under one of the two
 * apron departures, and that one leads to a runway departure. The compiler checks none of these
 * strings, so renaming a route means changing its table and every string that refers to it.
 */
#include "flightPlans/airport6/Airport6.h"

#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/airport6/Airport6Hook.h"
#include "flightPlans/airport6/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport6/apron_departures/Apron1_departure.h"
#include "flightPlans/airport6/apron_departures/Apron2_departure.h"
#include "flightPlans/airport6/arrivals/Runway_27_arrival_6.h"
#include "flightPlans/airport6/arrivals/Runway_34_arrival.h"
#include "flightPlans/airport6/departures/Runway_27_departure.h"
#include "flightPlans/airport6/departures/Runway_34_departure.h"
#include "flightPlans/airport6/runway_changes/RunwayChange_27_6.h"
#include "flightPlans/airport6/runway_changes/RunwayChange_34_6.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

namespace airport6 {

namespace {

// The one-second checks, in this order; the snow episodes wait for the weather. The check
// at 225 stands after the one at 230.
std::vector<shift::Check> checks() {
  using namespace shift;
  // Shared by both snow episodes; each announcement stands one count before its createSnow, at 77
  // for 78 and at 135 for 136.
  const char* snowSoon = "\nThe weather office says the snow is on it's way!";
  const char* happy = Face::supervisor_happy;
  // Each createSnow needs its later removeSnow. Both episodes span 16 counts: 78 to 94 and 136 to
  // 152.
  return {
      {1, 48, {spacing(16000)}},
      {2, 50, {trafficBash()}},
      {3, 70, {spacing(18000)}},
      {4, 72, {emergency()}},
      {5, 77, {weather(popup(snowSoon, happy))}},
      {6, 78, {weather(hook(&Airport6Hook::createSnow))}},
      {7, 94, {weather(hook(&Airport6Hook::removeSnow))}},
      {8, 100, {hundredMovements()}},
      {9, 103, {spacing(14000)}},
      {10, 105, {trafficBash()}},
      {11, 130, {spacing(16000)}},
      {12, 135, {spacing(18000), weather(popup(snowSoon, happy))}},
      {13, 136, {weather(hook(&Airport6Hook::createSnow))}},
      {14, 152, {emergency(), weather(hook(&Airport6Hook::removeSnow))}},
      {15, 198, {spacing(12000)}},
      {16, 200, {trafficBash()}},
      {17, 230, {spacing(15000)}},
      {18, 225, {emergency()}},
      {19, 245, {spacing(10000)}},
      {20, 247, {trafficBash()}},
      {21, 280, {spacing(13000)}},
  };
}

using airports::Takers;

// Gate numbers 1 to 4 are also used by the gateIs rows of Apron1_arrival and the freedByTurn lists
// of the apron departures, so renumbering a gate touches all of them.
airports::AirportRecord record() {
  using shift::Spot;
  // Designated initialisers must stay in the order in which the struct declares its fields. The
  // primary start positions are aimed at the first point of their route: from (758, 1068) to (454,
  // 723) is 304 left and 345 up, a heading of about 318.6 against the 318.4 given. Moving a start
  // position therefore means working out its heading again.
  return airports::AirportRecord{
      .background = "Level_6_Background",
      .radarMap = {"RadarMap6_s", 49, 57, "RadarMap6_l", 136, 153},
      .runways =
          {
              {.rect = {250, 340, 48, 64},
               .changeRoute = "RunwayChange_34_6",
               .panelText = "RUNWAY 34",
               .readBackRunway = "34",
               .arrowX = 294,
               .arrowY = 423,
               .arrowRotation = 340,
               .abortRoute = "Runway_34_arrival"},
              {.rect = {384, 145, 72, 30},
               .changeRoute = "RunwayChange_27_6",
               .panelText = "RUNWAY 27",
               .readBackRunway = "27",
               .arrowX = 483,
               .arrowY = 161,
               .arrowRotation = 270,
               .abortRoute = "Runway_27_arrival_6"},
          },
      .gates = {{1, 349, 292}, {2, 366, 268}, {3, 384, 245}, {4, 401, 220}},
      .baseSpacing = 20000,
      .primary = {{"Runway_34_arrival", 758, 1068, 318.4, 140, 50, "34"},
                  {"Runway_27_arrival_6", 1324, -300, 221.4, 140, 50, "27"}},
      // Both special timers run and make nothing: the airport has no special traffic.
      .special1 = {200000, {}},
      .special2 = {210000, {}},
      .opening = {{0, "Runway_34_arrival", 452, 723, 318.4, 500, "34"},
                  {1, "Runway_27_arrival_6", 1024, 42, 221.4, 500, "27"}},
      .types = {{{"34", "27"},
                 {Livery::B777, Livery::C17, Livery::B737_red, Livery::B737_blue, Livery::LR35_red,
                  Livery::B747_red, Livery::B747_blue, Livery::B747_white, Livery::DH8_blue, Livery::B777}}},
      .checks = checks(),
      .destinationArrows =
          {{{.key = "RUNWAY 34", .departing = Spot{142, 0, 340}, .arriving = Spot{294, 423, 340}},
            {.key = "RUNWAY 27", .departing = Spot{0, 162, 270}, .arriving = Spot{483, 161, 270}}},
           {&AircraftType::Heli}},
      // The last airport: the hundred-movement check writes only its own state.
      .nextAirport = 0,
      .awards = {"\nAchievement Award:\n100 Planes Moved!", "Achievement Award:\n250 Planes Moved!"},
  };
}

}  // namespace

// The routes in namespace airport6 are qualified, while the arrivals and runway changes are global
// classes. Apron and departure routes appear in no field of the record and are reached by handover
// names alone, so they still have to be registered here.
void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport6Hook>();
  r.route<Runway_34_arrival>();
  r.route<Runway_27_arrival_6>();
  r.route<airport6::Apron1_arrival>();
  r.route<airport6::Apron1_departure>();
  r.route<airport6::Apron2_departure>();
  r.route<airport6::Runway_34_departure>();
  r.route<airport6::Runway_27_departure>();
  r.route<RunwayChange_34_6>();
  r.route<RunwayChange_27_6>();
}

}  // namespace airport6
