/*
 * Describes airport 3 as one data record and registers it together with its hook and its routes.
 * The record refers to routes by name, as in "RunwayChange_27_3", while registerAirport lists them
 * as classes, so a renamed or added route needs both places to agree. The timed checks reach the
 * hurricane through member pointers into Airport3Hook, which is why that hook is registered beside
 * the record. Facility 1 is the float base and facility 2 the helipad, and these numbers link the
 * checks, arrows and states.
 */
#include "flightPlans/airport3/Airport3.h"

#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/airport3/Airport3Hook.h"
#include "flightPlans/airport3/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport3/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport3/apron_departures/Apron1_departure.h"
#include "flightPlans/airport3/apron_departures/Apron2_departure.h"
#include "flightPlans/airport3/apron_departures/Apron3_departure.h"
#include "flightPlans/airport3/arrivals/FloatPlane_arrival.h"
#include "flightPlans/airport3/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport3/arrivals/Runway_03_arrival_3.h"
#include "flightPlans/airport3/arrivals/Runway_27_arrival.h"
#include "flightPlans/airport3/arrivals/Runway_33_arrival_3.h"
#include "flightPlans/airport3/departures/FloatPlane_departure.h"
#include "flightPlans/airport3/departures/Helicopter_departure.h"
#include "flightPlans/airport3/departures/Runway_03_departure.h"
#include "flightPlans/airport3/departures/Runway_27_departure.h"
#include "flightPlans/airport3/departures/Runway_33_departure.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_03_3.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_27_3.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_33_3.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_floatBase.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_helipad_3.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

namespace airport3 {

namespace {

using airports::Takers;

// The one-second checks, in this order; the hurricane's steps wait for the weather.
std::vector<shift::Check> checks() {
  using namespace shift;
  const char* happy = Face::supervisor_happy;
  // The second number never falls down the list, while the first is a label that need not follow
  // the order: 8 stands after 14. Each traffic bash has a shorter spacing set 2 before it and a
  // longer one after it, as with 15000 at 48, the bash at 50 and 21000 at 70. The storm steps come
  // in pairs, rain from 72 to 84 and flood from 74 to 85. A removal moved ahead of its partner
  // would find nothing to remove, and no later check here would end that rain or flood.
  return {
      {1, 48, {spacing(15000)}},
      {2, 50, {trafficBash()}},
      {3, 70, {spacing(21000)}},
      {4,
       70,
       {openFacility(1, "\nCongratulations, you've unlocked the float plane base!", 1)},
       Counter::Movements,
       1},
      {5, 71, {weather(popup("\nThe weather office says a hurricane is on it's way.", happy))}},
      {6, 72, {weather(hook(&Airport3Hook::createRain))}},
      {7, 74, {weather(hook(&Airport3Hook::add_flood))}},
      {9, 84, {weather(hook(&Airport3Hook::removeRain))}},
      {10, 85, {weather(hook(&Airport3Hook::remove_flood))}},
      {11, 86, {emergency()}},
      {12, 100, {hundredMovements()}},
      {13, 103, {spacing(14000)}},
      {14, 105, {trafficBash()}},
      {8, 110, {openFacility(2, "\nYou've unlocked the helipad!", 2)}, Counter::Movements, 2},
      {15, 130, {spacing(20000)}},
      {16, 150, {emergency()}},
      {17, 198, {spacing(13000)}},
      {18, 200, {trafficBash()}},
      {19, 230, {spacing(18000)}},
      {20, 230, {emergency()}},
      {21, 246, {spacing(11000)}},
      {22, 248, {trafficBash()}},
      {23, 270, {spacing(16000)}},
  };
}

// Builds the record afresh on each call, with the checks above inside it. The takers split the
// landing places by aircraft kind: the three runways refuse helicopters and float planes, the
// helipad takes helicopters and the float base takes float planes. A new landing place needs a
// takers value that keeps this split clear.
airports::AirportRecord record() {
  using shift::Spot;
  // Several values are repeated and must move together. An arrow's place in runways returns as the
  // arriving Spot in destinationArrows: runway 33 has (571, 428) at 330 in both. The runway tags
  // "03", "27" and "33" join readBackRunway, the primary and opening traffic and the first types
  // table. In states, a facility flag is set just where its cover is absent: state 1 sets
  // facility1 and keeps the HelipadCover. The livery lists hold deliberate repeats, such as
  // B737_red in three of ten places, so dropping one changes the mix.
  return airports::AirportRecord{
      .background = "Level_3_Background",
      .radarMap = {"RadarMap3_2_s", 55, 58, "RadarMap3_2_l", 149, 158},
      .runways =
          {
              {.rect = {557, 291, 61, 30},
               .takers = Takers::NotHelicopterOrFloat,
               .changeRoute = "RunwayChange_27_3",
               .panelText = "RUNWAY 27",
               .readBackRunway = "27",
               .arrowX = 644,
               .arrowY = 306,
               .arrowRotation = 270,
               .abortRoute = "Runway_27_arrival"},
              {.rect = {525, 350, 42, 68},
               .takers = Takers::NotHelicopterOrFloat,
               .changeRoute = "RunwayChange_33_3",
               .panelText = "RUNWAY 33",
               .readBackRunway = "33",
               .arrowX = 571,
               .arrowY = 428,
               .arrowRotation = 330,
               .abortRoute = "Runway_33_arrival_3"},
              {.rect = {295, 348, 42, 68},
               .takers = Takers::NotHelicopterOrFloat,
               .changeRoute = "RunwayChange_03_3",
               .panelText = "RUNWAY 03",
               .readBackRunway = "03",
               .arrowX = 290,
               .arrowY = 426,
               .arrowRotation = 30,
               .abortRoute = "Runway_03_arrival_3"},
              {.rect = {330, 209, 20, 20},
               .takers = Takers::HelicopterOnly,
               .changeRoute = "RunwayChange_helipad_3",
               .panelText = "HELIPAD",
               .replyKey = Reply::thank_you,
               .arrowWith = 2,
               .arrowX = 366,
               .arrowY = 204,
               .arrowRotation = 238.9},
              {.rect = {115, 119, 49, 148},
               .takers = Takers::FloatOnly,
               .changeRoute = "RunwayChange_floatBase",
               .panelText = "FLOAT BASE",
               .replyKey = Reply::thank_you,
               .arrowWith = 1,
               .arrowX = 117,
               .arrowY = 290,
               .arrowRotation = 15},
          },
      // Gate 8 is the helipad, gate 9 the float base.
      .gates = {{1, 563, 179},
                {2, 578, 205},
                {3, 592, 233},
                {4, 324, 424},
                {5, 373, 367},
                {6, 439, 367},
                {7, 483, 424},
                {8, 307, 185},
                {9, 247, 124}},
      .baseSpacing = 22500,
      .primary = {{"Runway_03_arrival_3", 1199, 1068, 293, 140, 30, "03"},
                  {"Runway_27_arrival", 1324, 1068, 328.5, 140, 40, "27"},
                  {"Runway_33_arrival_3", 940, 1068, 330, 140, 30, "33"}},
      .special1 = {150000, {{"FloatPlane_arrival", -93, 1068, 15, 90, 0, "floatbase"}}},
      .special2 = {210000, {{"Helicopter_arrival", 1212, -300, 239.1, 90}}, &Livery::Apache},
      .opening = {{0, "Runway_03_arrival_3", 383, 721, 293, 800, "03"},
                  {1, "Runway_27_arrival", 1022, 575, 328.5, 800, "27"}},
      // The runway table and the float planes' table; the challenges on this field draw
      // from them too.
      .types = {{{"03", "27", "33"},
                 {Livery::B737_red, Livery::B747_white, Livery::B737_red, Livery::B737_blue, Livery::LR35_red,
                  Livery::B747_red, Livery::B747_blue, Livery::B747_white, Livery::DH8_blue,
                  Livery::B737_red}},
                {{"floatbase"},
                 {Livery::FloatPlane_blue, Livery::FloatPlane_blue, Livery::FloatPlane_blue,
                  Livery::FloatPlane_red, Livery::FloatPlane_red, Livery::FloatPlane_red,
                  Livery::FloatPlane_red, Livery::FloatPlane_green, Livery::FloatPlane_green,
                  Livery::FloatPlane_green}}},
      .checks = checks(),
      .destinationArrows =
          {{{.key = "RUNWAY 33", .departing = Spot{326, 0, 330}, .arriving = Spot{571, 428, 330}},
            {.key = "RUNWAY 03", .departing = Spot{536, 0, 30}, .arriving = Spot{290, 426, 30}},
            {.key = "RUNWAY 27", .departing = Spot{0, 307, 270}, .arriving = Spot{644, 306, 270}},
            {.key = "ON HELIPAD", .always = Spot{340, 219, 240}},
            {.key = "FROM HELIPAD", .always = Spot{724, 0, 60}},
            {.key = "AT FLOATBASE", .always = Spot{117, 290, 15}},
            {.key = "FROM FLOATBASE", .always = Spot{200, -35, 15}}},
           {&AircraftType::Heli, &AircraftType::Apache, &AircraftType::Float}},
      // The float base covered in state 0 and open in states 1 and 2, the helipad covered in
      // states 0 and 1 and open in state 2; in states -1, 3 and 4 both open by play.
      .states = {{.states = {0}, .covers = {CoverKind::FloatDockCover, CoverKind::HelipadCover}},
                 {.states = {1}, .covers = {CoverKind::HelipadCover}, .facility1 = true},
                 {.states = {2}, .facility1 = true, .facility2 = true}},
      .coverPlaces = {{CoverKind::FloatDockCover, "FloatDockCover", 111, 93},
                      {CoverKind::HelipadCover, "HelipadCover_3", 323, 205}},
      .nextAirport = 4,
      .unlockTip = "(Only 100 is needed to unlock level 4)",
      .awards = {"\nAchievement Award:\n100 Planes Moved!", "Achievement Award:\n250 Planes Moved!"},
      .spray = true,
  };
}

}  // namespace

// Registration does not look at which facilities are open. The helipad and float base routes are
// registered from the start, because a check can open either place in the middle of a shift.
void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport3Hook>();
  r.route<Runway_03_arrival_3>();
  r.route<Runway_33_arrival_3>();
  r.route<Runway_27_arrival>();
  r.route<airport3::Apron1_arrival>();
  r.route<airport3::Apron2_arrival>();
  // Apron departures go through loadingRoute instead of route: a class such as Apron1_departure
  // has a constructor that also takes a delay and a loading animation flag.
  r.loadingRoute<airport3::Apron1_departure>();
  r.loadingRoute<airport3::Apron2_departure>();
  r.loadingRoute<airport3::Apron3_departure>();
  r.route<airport3::Runway_27_departure>();
  // The qualifier shows which airport is meant, since airport2 has a Runway_03_departure of its
  // own.
  r.route<airport3::Runway_03_departure>();
  r.route<airport3::Runway_33_departure>();
  // Airport 2's RunwayChange_03 sits outside any namespace, so the _3 suffix is what keeps the two
  // classes apart.
  r.route<RunwayChange_03_3>();
  r.route<RunwayChange_27_3>();
  r.route<RunwayChange_33_3>();
  r.route<RunwayChange_floatBase>();
  r.route<RunwayChange_helipad_3>();
  r.route<airport3::Helicopter_arrival>();
  r.route<airport3::Helicopter_departure>();
  r.route<airport3::FloatPlane_arrival>();
  r.route<airport3::FloatPlane_departure>();
}

}  // namespace airport3
