/*
 * Builds the description of airport 4 and registers it. registerAirport passes on the record,
 * whose timetable comes from checks(), then the hook class and the routes. The record names routes
 * by string, while the timetable points to Airport4Hook methods directly. A renamed method
 * therefore stops the build, but a misspelt route name does not.
 */
#include "flightPlans/airport4/Airport4.h"

#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/airport4/Airport4Hook.h"
#include "flightPlans/airport4/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport4/apron_departures/Apron1_departure.h"
#include "flightPlans/airport4/apron_departures/Apron2_departure.h"
#include "flightPlans/airport4/arrivals/Runway_06_arrival.h"
#include "flightPlans/airport4/arrivals/Runway_10_arrival.h"
#include "flightPlans/airport4/departures/Runway_06_departure.h"
#include "flightPlans/airport4/departures/Runway_10_departure.h"
#include "flightPlans/airport4/runway_changes/RunwayChange_06_4.h"
#include "flightPlans/airport4/runway_changes/RunwayChange_10_4.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

namespace airport4 {

namespace {

using airports::Takers;

// The one-second checks, in this order. Rows 8 to 88 tell the story of the test range to
// every controller; the storm and the emergencies wait for their switches.
std::vector<shift::Check> checks() {
  using namespace shift;
  // The first number of each entry is unique but out of sequence (40 stands between 11 and 12), so
  // give a new entry an unused one. The second number is not sorted either: 1 follows 130, and 230
  // precedes 225. Spacing drops 2 before each traffic bash and rises again after it: 10000 at 103,
  // the bash at 105, 15000 at 125. In the entry at 88 the order of actions matters, because awry
  // must be set before missile 3 is fired.
  return {
      {1,
       8,
       {popup("\nThe military will hold training exercises north of the airport today.",
              Face::supervisor_neutral)}},
      {2, 11, {hook(&Airport4Hook::militaryTraining)}},
      {3, 15, {spacing(20000)}},
      {4,
       20,
       {popup("\nThe military has announced top-secret experiments north of the airport.",
              Face::supervisor_neutral)}},
      {5,
       25,
       {popup("\nPassengers are reporting strange sightings north of the airport.",
              Face::stewardess_neutral)}},
      {6, 30, {popup("\nTower, we're seeing a very unusual weather phenomenon up here.", Face::pilot)}},
      {7,
       35,
       {popup("We're getting reports of a strange red glow in the sky.  Can you see it from the tower?",
              Face::supervisor_neutral)}},
      {8, 38, {hook(&Airport4Hook::skyGas)}},
      {9, 45, {popup("\nTower, something bright just flashed across our windscreen!", Face::pilot)}},
      {10,
       50,
       {popup("\nPassengers report very bright flashes on the starboard side!", Face::stewardess_neutral)}},
      {11, 51, {hook(&Airport4Hook::lightFlash)}},
      {40, 53, {hook(&Airport4Hook::lightFlash)}},
      {12, 55, {hook(&Airport4Hook::lightFlash)}},
      {41, 57, {hook(&Airport4Hook::lightFlash)}},
      {13, 61, {popup("\nTower, we have an unidentified flying object in sight!", Face::pilot)}},
      {14, 66, {popup("\nAnother UFO sighting, to the north of the field!", Face::pilot)}},
      {15, 71, {hook(&Airport4Hook::ufo)}},
      {19, 73, {spacing(16000)}},
      {17, 76, {popup("\nTower... our aircraft is being taken over by a strange force!", Face::pilot)}},
      {20, 78, {popup("\nHelp!  Somebody, please help us!", Face::pilot)}},
      {36,
       85,
       {popup("\nThe military will shortly test an experimental missile.", Face::supervisor_neutral)}},
      {37, 86, {hook(&Airport4Hook::shootMissile, 1)}},
      {38, 87, {hook(&Airport4Hook::shootMissile, 2)}},
      {39, 88, {hook(&Airport4Hook::awry), hook(&Airport4Hook::shootMissile, 3)}},
      {21, 100, {hundredMovements()}},
      {22, 103, {spacing(10000)}},
      {23, 105, {trafficBash()}},
      {24, 125, {spacing(15000)}},
      {35, 130, {hook(&Airport4Hook::shuttleArrival)}},
      {34, 1, {weather(hook(&Airport4Hook::add_sandstorm))}},
      {25, 150, {emergency()}},
      {26, 198, {spacing(10000)}},
      {27, 200, {trafficBash()}},
      {28, 230, {spacing(15000)}},
      {29, 225, {emergency()}},
      {30, 246, {spacing(9000)}},
      {31, 248, {trafficBash()}},
      {32, 280, {spacing(13000)}},
  };
}

// Builds a fresh record on each call, with the timetable from checks() inside it.
airports::AirportRecord record() {
  using shift::Spot;
  // The opening aircraft already stand on the lines of the primary arrivals. For runway 10, going
  // from x -300 to 0 on 93.3 adds 300 * tan(3.3 degrees), about 17, to y: 197 becomes 214. If a
  // primary line moves, its opening entry has to move with it. B737_red fills six of the ten
  // livery entries, so removing a repeat changes the mix. The space shuttle is not in that list
  // and comes through the hook.
  return airports::AirportRecord{
      .background = "Level_4_Background",
      .radarMap = {"RadarMap4_s", 72, 65, "RadarMap4_l", 190, 175},
      .runways =
          {
              {.rect = {504, 498, 95, 43},
               .changeRoute = "RunwayChange_06_4",
               .panelText = "RUNWAY 06",
               .readBackRunway = "06",
               .arrowX = 484,
               .arrowY = 544,
               .arrowRotation = 63.1,
               .abortRoute = "Runway_06_arrival"},
              {.rect = {446, 221, 95, 39},
               .changeRoute = "RunwayChange_10_4",
               .panelText = "RUNWAY 10",
               .readBackRunway = "10",
               .arrowX = 414,
               .arrowY = 238,
               .arrowRotation = 93.3,
               .abortRoute = "Runway_10_arrival"},
          },
      .gates = {{1, 456, 329}, {2, 462, 357}, {3, 468, 386}, {4, 474, 415}},
      .baseSpacing = 16000,
      .primary = {{"Runway_10_arrival", -300, 197, 93.3, 140, 50, "10"},
                  {"Runway_06_arrival", -300, 946, 63.1, 140, 50, "06"}},
      .opening = {{0, "Runway_10_arrival", 0, 214, 93.3, 500, "10"},
                  {1, "Runway_06_arrival", 136, 724, 63.1, 500, "06"}},
      .types = {{{"06", "10"},
                 {Livery::C17, Livery::LR35_red, Livery::B737_red, Livery::B737_red, Livery::B737_red,
                  Livery::B737_red, Livery::Tomcat, Livery::B737_red, Livery::DH8_blue, Livery::B737_red}}},
      .checks = checks(),
      .destinationArrows =
          {{{.key = "RUNWAY 06", .departing = Spot{1024, 248, 63}, .arriving = Spot{484, 544, 63}},
            {.key = "RUNWAY 10", .departing = Spot{1024, 258, 93}, .arriving = Spot{414, 248, 93}}},
           {&AircraftType::Heli}},
      .nextAirport = 5,
      .unlockTip = "(Only 100 is needed to unlock level 5)",
      .awards = {.hundred = "\nAchievement Award:100 Planes Moved!"},
  };
}

}  // namespace

void registerAirport(airports::Registration& r) {
  r.record(record());
  // This has to be the class whose methods checks() points to.
  r.hook<Airport4Hook>();
  // The record's primary, opening and abortRoute strings use the names of these two arrivals, so a
  // rename touches both places.
  r.route<Runway_10_arrival>();
  r.route<Runway_06_arrival>();
  // The qualifier spells out which airport is meant; Apron2_departure, for one, is also the name
  // of a class in airport3.
  r.route<airport4::Apron1_arrival>();
  r.route<airport4::Apron1_departure>();
  r.route<airport4::Apron2_departure>();
  r.route<airport4::Runway_10_departure>();
  r.route<airport4::Runway_06_departure>();
  // The two runway changes are the ones named by changeRoute in the record's runways.
  r.route<RunwayChange_10_4>();
  r.route<RunwayChange_06_4>();
}

}  // namespace airport4
