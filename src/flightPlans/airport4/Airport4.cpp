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
#include "general/Vocabulary.h"
#include "levels/Level.h"

namespace airport4 {

namespace {

using airports::Takers;
using L = Level;

airports::AirportRecord record() {
  return airports::AirportRecord{
      .background = "Level_4_Background",
      .radarMap = {"RadarMap4_s", 72, 65, "RadarMap4_l", 190, 175},
      .runways =
          {
              {.field = &L::selectRunway06_4,
               .rect = {504, 498, 95, 43},
               .changeRoute = "RunwayChange_06_4",
               .panelText = "RUNWAY 06",
               .readBackRunway = "06",
               .arrowX = 484,
               .arrowY = 544,
               .arrowRotation = 63.1,
               .abortRoute = "Runway_06_arrival"},
              {.field = &L::selectRunway10_4,
               .rect = {446, 221, 95, 39},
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
      .primary = {{"Runway_10_arrival", -300, 197, 93.3, 140}, {"Runway_06_arrival", -300, 946, 63.1, 140}},
      .opening = {{0, "Runway_10_arrival", 0, 214, 93.3, 500}, {1, "Runway_06_arrival", 136, 724, 63.1, 500}},
      .awards = {.hundred = "\nAchievement Award:100 Planes Moved!"},
  };
}

}  // namespace

void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport4Hook>();
  r.route<Runway_10_arrival>("Runway_10_arrival");
  r.route<Runway_06_arrival>("Runway_06_arrival");
  r.route<airport4::Apron1_arrival>("Apron1_arrival");
  r.route<airport4::Apron1_departure>("Apron1_departure");
  r.route<airport4::Apron2_departure>("Apron2_departure");
  r.route<airport4::Runway_10_departure>("Runway_10_departure");
  r.route<airport4::Runway_06_departure>("Runway_06_departure");
  r.route<RunwayChange_10_4>("RunwayChange_10_4");
  r.route<RunwayChange_06_4>("RunwayChange_06_4");
}

}  // namespace airport4
