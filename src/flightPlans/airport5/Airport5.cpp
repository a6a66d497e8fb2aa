/*
 * Describes airport 5 as one data record and registers it together with the airport's hook and
 * routes. checks() supplies the list of spacing changes, popups and unlocks, and record() builds
 * the rest as plain values. registerAirport is the entry point that hands it all over. The record
 * refers to routes by text and to aircraft types by the keys "28", "29" and "30", so a name
 * changed in one place must be changed wherever it is used, which the compiler can't check.
 */
#include "flightPlans/airport5/Airport5.h"

#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/airport5/Airport5Hook.h"
#include "flightPlans/airport5/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport5/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport5/apron_departures/Apron1_departure.h"
#include "flightPlans/airport5/apron_departures/Apron1_departureORIG.h"
#include "flightPlans/airport5/apron_departures/Apron2_departure.h"
#include "flightPlans/airport5/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport5/arrivals/Runway_28_arrival.h"
#include "flightPlans/airport5/arrivals/Runway_29_arrival.h"
#include "flightPlans/airport5/departures/Helicopter_departure.h"
#include "flightPlans/airport5/departures/Runway_29_departure.h"
#include "flightPlans/airport5/departures/Runway_29_departureORIG.h"
#include "flightPlans/airport5/departures/Runway_30_departure.h"
#include "flightPlans/airport5/runway_changes/RunwayChange_28_5.h"
#include "flightPlans/airport5/runway_changes/RunwayChange_29_5.h"
#include "flightPlans/airport5/runway_changes/RunwayChange_helipad_5.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

namespace airport5 {

namespace {

using airports::Takers;

// The one-second checks, in this order: the spacing steps and their Traffic Bash popups,
// the helipad at 60 (open from the start in every state the level chooser leaves), the
// hundred movements.
std::vector<shift::Check> checks() {
  using namespace shift;
  // Rows are not sorted by their count: the helipad at 60 stands after the step at 70, and row
  // number 14 is not used. From the record's base spacing of 20000 the steps go to 18000 at 48,
  // back to 20000 at 70, then 16000 at 103, 18000 at 125, 15000 at 198, 17000 at 220, 14000 at 245
  // and 16000 at 280. Each Traffic Bash popup comes two counts after a drop, so the two rows
  // belong together.
  return {
      {1, 48, {spacing(18000)}},
      {2, 50, {trafficBash()}},
      {3, 70, {spacing(20000)}},
      {4, 60, {openFacility(2, "\nYou've unlocked the helipad!", 2)}, Counter::Movements, 2},
      {5, 100, {hundredMovements()}},
      {6, 103, {spacing(16000)}},
      {7, 105, {trafficBash()}},
      {8, 125, {spacing(18000)}},
      {9, 198, {spacing(15000)}},
      {10, 200, {trafficBash()}},
      {11, 220, {spacing(17000)}},
      {12, 245, {spacing(14000)}},
      {13, 247, {trafficBash()}},
      {15, 280, {spacing(16000)}},
  };
}

// Assembles the record by value. The deck gates 6, 7 and 8 are marked taken at the start and have
// no entry in the gates list; the opening departures and Carriers::createCarrierDepartures use the
// same numbers, so all these places must agree.
airports::AirportRecord record() {
  using shift::Spot;
  // Designated initializers must follow the order in which AirportRecord declares its fields, so a
  // new field goes in at its declared place. Hawkeye fills four of the ten type slots, Tomcat and
  // Viking three each. The restack index is 13, one past the twelve places that Carriers::addProps
  // hands out, so it depends on the number of props.
  return airports::AirportRecord{
      .background = "Level_5_Background",
      .radarMap = {"RadarMap5_2_s", 52, 57, "RadarMap5_2_l", 145, 162},
      .runways =
          {
              {.rect = {530, 189, 100, 58},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_28_5",
               .panelText = "278",
               .replyKey = Reply::roger,
               .arrowX = 670,
               .arrowY = 233,
               .arrowRotation = 278},
              {.rect = {223, 564, 140, 90},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_29_5",
               .panelText = "293",
               .replyKey = Reply::roger,
               .arrowX = 178,
               .arrowY = 636,
               .arrowRotation = 68},
              {.rect = {496, 624, 69, 72},
               .takers = Takers::HelicopterOnly,
               .changeRoute = "RunwayChange_helipad_5",
               .panelText = "HELIPAD",
               .replyKey = Reply::thank_you,
               .arrowWith = 2,
               .arrowX = 573,
               .arrowY = 612,
               .arrowRotation = 217},
          },
      // Gate 11 is the helipad; the deck gates 6, 7 and 8 are held for the opening departures.
      .gates = {{1, 258, 40}, {2, 371, 64}, {3, 234, 359}, {11, 516, 709}},
      .gatesTakenAtStart = {6, 7, 8},
      .baseSpacing = 20000,
      .primary = {{"Runway_28_arrival", -300, -63, 97, 140, 50, "28"},
                  {"Runway_29_arrival", 1324, 951, 298.5, 140, 50, "29"}},
      .special1 = {150000, {}},
      .special2 = {150000, {{"Helicopter_arrival", 1255, -300, 217, 90}}, &Livery::Apache},
      .opening = {{0, "Runway_28_arrival", 218, 0, 97, 500, "28"},
                  {1, "Runway_29_arrival", 1006, 779, 298.5, 500, "29"}},
      .openingDepartures = {{2, 6, "Apron1_departureORIG", 322, 90, 195, "29"},
                            {3, 7, "Apron1_departure", 348, 98, 195, "29"},
                            {4, 8, "Apron2_departure", 514, 449, 148, "30"}},
      // Every fixed-wing aircraft is carrier-borne: the arrivals of both decks ("28", "29") and
      // the departures the lifts raise ("30") share one table.
      .types = {{{"28", "29", "30"},
                 {Livery::Hawkeye, Livery::Tomcat, Livery::Viking, Livery::Hawkeye, Livery::Tomcat,
                  Livery::Viking, Livery::Hawkeye, Livery::Tomcat, Livery::Viking, Livery::Hawkeye}}},
      .checks = checks(),
      // Ship 1's arrivals and departures share its arrow, ship 2's theirs.
      .destinationArrows =
          {{{.key = "278", .departing = Spot{0, 143, 278}, .arriving = Spot{670, 233, 278}},
            {.key = "286", .departing = Spot{0, 143, 278}, .arriving = Spot{670, 233, 278}},
            {.key = "293", .departing = Spot{1024, 290, 67.5}, .arriving = Spot{199, 630, 67.5}},
            {.key = "295", .departing = Spot{1024, 290, 67.5}, .arriving = Spot{199, 630, 67.5}},
            {.key = "ON HELIPAD", .always = Spot{573, 612, 217}},
            {.key = "FROM HELIPAD", .always = Spot{1024, 50, 43}}},
           {&AircraftType::Heli, &AircraftType::Apache}},
      // The helipad open in every state from 0 (no cover: state -1 opens it by play).
      .states = {{.states = {0, 1, 2, 3, 4}, .facility2 = true}},
      // Its helipad is open from the start: no state places the cover.
      .coverPlaces = {{CoverKind::HelipadCover, "HelipadCover_5", 464, 372}},
      .nextAirport = 6,
      .unlockTip = "(Only 100 is needed to unlock level 6)",
      .tutorialWhileLocked = 6,
      .tutorialHints =
          {
              {"There are two separate aircraft carriers that planes land and depart from.", Face::pilot},
              {"\nEach carrier has a separate landing and departure area.", Face::pilot},
              {"Arrivals use arrestor cables to decelerate, which require some time to reset.", Face::pilot},
              {"Don't let subsequent arrivals touch down unless you see green lights at the threshold.",
               Face::pilot},
              {"About 15 seconds is required for the arrestor cables to reset themselves.", Face::pilot},
              {"\nDepart planes as soon as they appear on the elevator.", Face::pilot},
              {"Speed control and holding may occasionally be necessary to sequence arrivals.",
               Face::stewardess_pilot},
          },
      // Landed aircraft go below the carriers' decks and lights.
      .restackBottomIndex = 13,
      // Complaints 3 to 5 only.
      .complaintFirst = 3,
      .complaintCount = 3,
      .carrierDeck = true,
  };
}

}  // namespace

// Passes the hook and the routes as types, not objects: a route needs an aircraft to be built on,
// so instances come later, as in Carriers::createDeparture, which asks for one by name. A new
// route needs its own line here.
void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport5Hook>();
  // Each of these three is the changeRoute of one runway in the record.
  r.route<RunwayChange_28_5>();
  r.route<RunwayChange_29_5>();
  r.route<RunwayChange_helipad_5>();
  r.route<airport5::Helicopter_arrival>();
  r.route<airport5::Helicopter_departure>();
  r.route<Runway_28_arrival>();
  r.route<Runway_29_arrival>();
  r.route<Apron1_arrival>();
  r.route<Apron2_arrival>();
  // Used twice: the opening traffic names all three, and new departures rising on the lifts are
  // created from the same three names.
  r.route<Apron1_departureORIG>();
  r.route<Apron1_departure>();
  r.route<Apron2_departure>();
  r.route<Runway_29_departureORIG>();
  r.route<Runway_29_departure>();
  r.route<Runway_30_departure>();
}

}  // namespace airport5
