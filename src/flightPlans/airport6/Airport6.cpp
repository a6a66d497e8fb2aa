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
#include "general/Vocabulary.h"
#include "levels/Level.h"

namespace airport6 {

namespace {

using airports::Takers;
using L = Level;

airports::AirportRecord record() {
  return airports::AirportRecord{
      .background = "Level_6_Background",
      .radarMap = {"RadarMap6_s", 49, 57, "RadarMap6_l", 136, 153},
      .runways =
          {
              {.field = &L::selectRunway34_6,
               .rect = {250, 340, 48, 64},
               .changeRoute = "RunwayChange_34_6",
               .panelText = "RUNWAY 34",
               .readBackRunway = "34",
               .arrowX = 294,
               .arrowY = 423,
               .arrowRotation = 340,
               .abortRoute = "Runway_34_arrival"},
              {.field = &L::selectRunway27_6,
               .rect = {384, 145, 72, 30},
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
      .primary = {{"Runway_34_arrival", 758, 1068, 318.4, 140},
                  {"Runway_27_arrival_6", 1324, -300, 221.4, 140}},
      .special1 = {200000, {}, ""},
      .special2 = {210000, {}, ""},
      .opening = {{0, "Runway_34_arrival", 452, 723, 318.4, 500},
                  {1, "Runway_27_arrival_6", 1024, 42, 221.4, 500}},
  };
}

}  // namespace

void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport6Hook>();
  r.route<Runway_34_arrival>("Runway_34_arrival");
  r.route<Runway_27_arrival_6>("Runway_27_arrival_6");
  r.route<airport6::Apron1_arrival>("Apron1_arrival");
  r.route<airport6::Apron1_departure>("Apron1_departure");
  r.route<airport6::Apron2_departure>("Apron2_departure");
  r.route<airport6::Runway_34_departure>("Runway_34_departure");
  r.route<airport6::Runway_27_departure>("Runway_27_departure");
  r.route<RunwayChange_34_6>("RunwayChange_34_6");
  r.route<RunwayChange_27_6>("RunwayChange_27_6");
}

}  // namespace airport6
