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
#include "general/Vocabulary.h"
#include "levels/Level.h"

namespace airport2 {

namespace {

using airports::Takers;
using L = Level;

airports::AirportRecord record() {
  return airports::AirportRecord{
      .background = "Level_2_Background",
      .radarMap = {"RadarMap2_2_s", 71, 58, "RadarMap2_2_l", 193, 155},
      .runways =
          {
              {.field = &L::selectRunway09,
               .rect = {439, 81, 78, 39},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_09",
               .panelText = "RUNWAY 09",
               .readBackRunway = "09",
               .arrowX = 414,
               .arrowY = 102,
               .arrowRotation = 90,
               .abortRoute = "Runway_09_arrival"},
              {.field = &L::selectRunway33,
               .rect = {546, 386, 86, 95},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_33",
               .panelText = "RUNWAY 33",
               .readBackRunway = "33",
               .arrowX = 628,
               .arrowY = 495,
               .arrowRotation = 330,
               .abortRoute = "Runway_33_arrival"},
              {.field = &L::selectRunway03,
               .rect = {648, 386, 86, 95},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_03",
               .panelText = "RUNWAY 03",
               .readBackRunway = "03",
               .arrowX = 651,
               .arrowY = 496,
               .arrowRotation = 30,
               .abortRoute = "Runway_03_arrival"},
              {.field = &L::selectHelipad,
               .rect = {627, 38, 20, 20},
               .takers = Takers::HelicopterOnly,
               .changeRoute = "RunwayChange_helipad_2",
               .panelText = "HELIPAD",
               .replyKey = Reply::thank_you,
               .arrowWhen = &L::specialActivity2enabled,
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
      .primary = {{"Runway_03_arrival", -300, 534, 100, 140},
                  {"Runway_33_arrival", 1324, 192, 230, 140},
                  {"Runway_09_arrival", -300, 500, 50, 140}},
      .special2 = {150000, {{"Helicopter_arrival", -300, 590, 60, 110}}, "Apache"},
      .opening = {{0, "Runway_09_arrival", -10, 257, 50, 800}, {1, "Runway_33_arrival", 1034, 435, 230, 800}},
      // The helipad covered in state 0, open from state 1; from state 2 the A380 and the
      // Concorde are in the type draw.
      .states = {{.states = {0}, .covers = {"HelipadCover"}},
                 {.states = {1}, .facility2 = true, .flags = {4}},
                 {.states = {2, 3, 4},
                  .facility2 = true,
                  .flags = {4},
                  .switches = {"unlocked_a380", "unlocked_concorde"}}},
  };
}

}  // namespace

void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport2Hook>();
  r.route<Runway_03_arrival>("Runway_03_arrival");
  r.route<Runway_09_arrival>("Runway_09_arrival");
  r.route<Runway_33_arrival>("Runway_33_arrival");
  r.route<airport2::Apron1_arrival>("Apron1_arrival");
  r.route<airport2::Apron2_arrival>("Apron2_arrival");
  r.route<airport2::Apron1_departure>("Apron1_departure");
  r.route<airport2::Apron2_departure>("Apron2_departure");
  r.route<airport2::Apron3_departure>("Apron3_departure");
  r.route<airport2::Runway_03_departure>("Runway_03_departure");
  r.route<airport2::Runway_09_departure>("Runway_09_departure");
  r.route<airport2::Runway_33_departure>("Runway_33_departure");
  r.route<RunwayChange_03>("RunwayChange_03");
  r.route<RunwayChange_09>("RunwayChange_09");
  r.route<RunwayChange_33>("RunwayChange_33");
  r.route<RunwayChange_helipad_2>("RunwayChange_helipad_2");
  r.route<airport2::Helicopter_arrival>("Helicopter_arrival");
  r.route<airport2::Helicopter_departure>("Helicopter_departure");
}

}  // namespace airport2
