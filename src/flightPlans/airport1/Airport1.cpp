/*
 * Builds the data record of airport 1 and hands it, with the hook and the routes, to the
 * registration. Routes follow one another by name: arrivals on 27R and 27L taxi to apron 1 and
 * depart from 18, arrivals on 18 use apron 2 and depart from 27L, and arrivals on 05 use apron 3
 * and depart from 05 again. The progress checks open runway 05 and the helipad and change weather,
 * spacing and traffic as the counts rise, while the states list says what is open or covered at
 * each stage.
 */
#include "flightPlans/airport1/Airport1.h"

#include <string>

#include "flightPlans/Airports.h"
#include "flightPlans/airport1/Airport1Hook.h"
#include "flightPlans/airport1/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport1/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport1/apron_arrivals/Apron3_arrival.h"
#include "flightPlans/airport1/apron_departures/Apron1_departure.h"
#include "flightPlans/airport1/apron_departures/Apron2_departure.h"
#include "flightPlans/airport1/apron_departures/Apron3_departure.h"
#include "flightPlans/airport1/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport1/arrivals/Runway_05_arrival.h"
#include "flightPlans/airport1/arrivals/Runway_18_arrival.h"
#include "flightPlans/airport1/arrivals/Runway_27L_arrival.h"
#include "flightPlans/airport1/arrivals/Runway_27R_arrival.h"
#include "flightPlans/airport1/departures/Helicopter_departure.h"
#include "flightPlans/airport1/departures/Runway_05_departure.h"
#include "flightPlans/airport1/departures/Runway_18_departure.h"
#include "flightPlans/airport1/departures/Runway_27L_departure.h"
#include "flightPlans/airport1/runway_changes/RunwayChange_05.h"
#include "flightPlans/airport1/runway_changes/RunwayChange_18.h"
#include "flightPlans/airport1/runway_changes/RunwayChange_27L.h"
#include "flightPlans/airport1/runway_changes/RunwayChange_27R.h"
#include "flightPlans/airport1/runway_changes/RunwayChange_helipad.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"

namespace airport1 {

namespace {

using airports::Takers;

// The one-second checks, in this order (popups without a face of their own: happy).
std::vector<shift::Check> checks() {
  using namespace shift;
  const char* happy = Face::supervisor_happy;
  // Rows 6 and 12 share this text, so both snow episodes are announced alike, with the popup
  // placed before createSnow.
  const char* snowSoon = "\nThe weather office says the snow is on it's way!";
  // A row holds its number, the count to reach and its actions. Rows are not sorted by count: row
  // 8 (50) follows row 7 (82), and row 17 (225) follows row 16 (230). Snow needs two rows, created
  // at 70 and removed at 82, then created at 135 and removed at 150, so moving a start means
  // checking its end. Spacing goes from the record's base of 22500 to 15000 at 105, back to 22500
  // at 135, then 12000 at 200, 17000 at 230, 10000 at 248 and 15000 at 270.
  return {
      {1,
       1,
       {newHire(popup("\nNice job!  You have successfully landed an aircraft.", happy))},
       Counter::Arrivals},
      {2,
       1,
       {newHire(popup("\nGreat work!  You successfully departed an aircraft.", happy))},
       Counter::Departures},
      {3, 20, {newHire(popup("\nYou have moved 20 planes!\nKeep it up!", happy))}},
      {4,
       30,
       {openFacility(1, "\nCongratulations, you've unlocked a new runway!", 1),
        setSwitch(&Airport1Hook::constructionInProgress, false)},
       Counter::Movements,
       1},
      {6, 70, {weather(popup(snowSoon, happy)), weather(hook(&Airport1Hook::createSnow))}},
      {7, 82, {weather(hook(&Airport1Hook::removeSnow))}},
      {8, 50, {openFacility(2, "\nYou've unlocked the helipad!", 2)}, Counter::Movements, 2},
      {5, 84, {emergency()}},
      {9, 100, {hundredMovements()}},
      {10, 105, {spacing(15000)}},
      {11, 107, {trafficBash()}},
      {12, 135, {spacing(22500), weather(popup(snowSoon, happy)), weather(hook(&Airport1Hook::createSnow))}},
      {13, 150, {emergency(), weather(hook(&Airport1Hook::removeSnow))}},
      {14, 200, {spacing(12000)}},
      {15, 202, {trafficBash()}},
      {16, 230, {spacing(17000)}},
      {17, 225, {emergency()}},
      {18, 248, {trafficBash(), spacing(10000)}},
      {20, 270, {spacing(15000)}},
  };
}

// Several values are tied to each other or to the route tables. The four runways' arrow places
// appear twice, in .runways and as arriving spots, such as (738, 353) at 270 for 27L, so both must
// move together. Streams in .primary start 270 px before their route's first point: runway 18
// starts at x -300 and its route begins at x -30. The .opening aircraft start on that first point
// itself. Gates 0 to 4 belong to apron 1, 5 to 8 to apron 2, and 9 and 10 to apron 3.
airports::AirportRecord record() {
  using shift::Spot;
  // State 0 switches constructionInProgress on, and check 4, at 30 movements, switches it off
  // while opening facility 1, which state 1 lists as open. The 27R rectangle covers y 286 to 331
  // and 27L covers 330 to 375, so they share a strip one pixel high. RUNWAY 27R has no departing
  // arrow, as no departure route is registered for it. A livery named twice holds two of the ten
  // places in its list; DH8_blue holds three. The last three of the seven tutorial hints are null
  // pairs.
  return airports::AirportRecord{
      .background = "Level_1_Background",
      .radarMap = {"RadarMap1_2_s", 63, 65, "RadarMap1_2_l", 172, 174},
      .runways =
          {
              {.rect = {620, 286, 95, 45},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_27R",
               .panelText = "RUNWAY 27R",
               .readBackRunway = "27R",
               .arrowX = 738,
               .arrowY = 308,
               .arrowRotation = 270},
              // Where the two rectangles overlap, the drop takes 27R and the arrow shows 27L.
              {.rect = {620, 330, 95, 45},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_27L",
               .panelText = "RUNWAY 27L",
               .readBackRunway = "27L",
               .arrowX = 738,
               .arrowY = 353,
               .arrowRotation = 270,
               .arrowRank = -1,
               .abortRoute = "Runway_27L_arrival"},
              {.rect = {538, 187, 41, 83},
               .takers = Takers::NotHelicopter,
               .changeRoute = "RunwayChange_18",
               .panelText = "RUNWAY 18",
               .readBackRunway = "18",
               .arrowX = 559,
               .arrowY = 166,
               .arrowRotation = 180,
               .abortRoute = "Runway_18_arrival"},
              {.rect = {380, 522, 75, 69},
               .takers = Takers::NotHelicopter,
               .dropOpenWith = 1,
               .changeRoute = "RunwayChange_05",
               .panelText = "RUNWAY 05",
               .readBackRunway = "05",
               .arrowWith = 1,
               .arrowX = 372,
               .arrowY = 597,
               .arrowRotation = 50,
               .abortRoute = "Runway_05_arrival"},
              {.rect = {696, 430, 20, 20},
               .takers = Takers::HelicopterOnly,
               .changeRoute = "RunwayChange_helipad",
               .panelText = "HELIPAD",
               .replyKey = Reply::thank_you,
               .arrowWith = 2,
               .arrowX = 706,
               .arrowY = 441,
               .arrowRotation = 270},
          },
      // Gate 11 is the helipad.
      .gates = {{0, 487, 193},
                {1, 288, 193},
                {2, 349, 177},
                {3, 388, 218},
                {4, 424, 177},
                {5, 665, 455},
                {6, 665, 483},
                {7, 665, 511},
                {8, 665, 539},
                {9, 338, 414},
                {10, 321, 440},
                {11, 716, 421}},
      .baseSpacing = 22500,
      .primary = {{"Runway_18_arrival", -300, 60, 90, 140, 40, "18"},
                  {"Runway_27R_arrival", 950, -300, 180, 140, 30, "27R"},
                  {"Runway_27L_arrival", 950, 1068, 360, 140, 30, "27L"}},
      .special1 = {150000, {{"Runway_05_arrival", -300, 514, 110, 140, 0, "05"}}},
      .special2 = {210000, {{"Helicopter_arrival", 900, -300, 180, 140}}, &Livery::Apache},
      .opening = {{0, "Runway_18_arrival", -30, 60, 90, 550, "18"},
                  {1, "Runway_27R_arrival", 950, -30, 180, 600, "27R"}},
      .types = {{{"18", "27R", "27L"},
                 {Livery::B737_red, Livery::B737_white, Livery::B737_red, Livery::B737_blue,
                  Livery::B737_white, Livery::B747_red, Livery::B747_blue, Livery::B747_white,
                  Livery::B747_white, Livery::B747_blue}},
                {{"05"},
                 {Livery::LR35_red, Livery::LR35_white, Livery::LR35_blue, Livery::DH8_red, Livery::DH8_white,
                  Livery::DH8_blue, Livery::LR35_white, Livery::LR35_blue, Livery::DH8_blue,
                  Livery::DH8_blue}}},
      .checks = checks(),
      .destinationArrows =
          {{{.key = "RUNWAY 05", .departing = Spot{1024, 50, 50}, .arriving = Spot{372, 597, 50}},
            {.key = "RUNWAY 18", .departing = Spot{450, 768, 220}, .arriving = Spot{559, 166, 180}},
            {.key = "RUNWAY 27L", .departing = Spot{160, 768, 180}, .arriving = Spot{738, 353, 270}},
            {.key = "RUNWAY 27R", .arriving = Spot{738, 308, 270}},
            {.key = "ON HELIPAD", .always = Spot{706, 441, 180}},
            {.key = "FROM HELIPAD", .always = Spot{800, 0, 360}}},
           {&AircraftType::Apache}},
      // Runway 05 behind works and the helipad covered in state 0; runway 05 open from
      // state 1, the helipad from state 2.
      .states = {{.states = {0},
                  .covers = {CoverKind::Construction, CoverKind::HelipadCover},
                  .switches = {&Airport1Hook::constructionInProgress}},
                 {.states = {1}, .covers = {CoverKind::HelipadCover}, .facility1 = true},
                 {.states = {2, 3, 4}, .facility1 = true, .facility2 = true}},
      .coverPlaces = {{CoverKind::Construction, "Construction", 299, 370},  // runway 05
                      {CoverKind::HelipadCover, "HelipadCover_1", 683, 427}},
      .nextAirport = 2,
      .unlockTip = "(Only 100 is needed to unlock level 2)",
      // A challenge here flies neither runway-05 arrivals nor helicopters; runway 05 is open,
      // the helipad covered.
      .challenge = {.byProgress = false,
                    .special1 = true,
                    .special2 = false,
                    .specialStreams = false,
                    .covers = {CoverKind::HelipadCover}},
      .tutorialWhileLocked = 2,
      .tutorialHints =
          {
              {"\nWelcome to your first shift!  Click on an aircraft to control it.", Face::supervisor_happy},
              {"\nAirplanes will land themselves.  Your job is to avoid collisions.", Face::supervisor_happy},
              {"If necessary, click and drag an aircraft to cancel it's landing and fly a new direction.",
               Face::supervisor_happy},
              {"You can also drag an aircraft to a different landing runway if necessary.",
               Face::supervisor_happy},
              {nullptr, nullptr},
              {nullptr, nullptr},
              {nullptr, nullptr},
          },
      .awards = {"\nAchievement award:\n100 planes moved!", "Achievement award:\n250 planes moved!"},
      .apronPausesFollowSpeed = true,
  };
}

}  // namespace

// Route tables and the record refer to routes by string, which the compiler cannot check against
// this list. A renamed route therefore needs its .name and every string that mentions it changed
// together.
void registerAirport(airports::Registration& r) {
  r.record(record());
  r.hook<Airport1Hook>();
  // The four runway arrivals are declared at global scope, unlike the aprons, so an airport1::
  // prefix would not compile here.
  r.route<Runway_27L_arrival>();
  r.route<Runway_27R_arrival>();
  r.route<Runway_18_arrival>();
  r.route<Runway_05_arrival>();
  // The stand rows of each apron arrival name the apron departure of the same number, so these six
  // work as three pairs.
  r.route<airport1::Apron1_arrival>();
  r.route<airport1::Apron2_arrival>();
  r.route<airport1::Apron3_arrival>();
  r.route<airport1::Apron1_departure>();
  r.route<airport1::Apron2_departure>();
  r.route<airport1::Apron3_departure>();
  // Each of these three is the handover target of one apron departure: apron 1 feeds 18, apron 2
  // feeds 27L and apron 3 feeds 05.
  r.route<airport1::Runway_18_departure>();
  r.route<airport1::Runway_27L_departure>();
  r.route<airport1::Runway_05_departure>();
  // One for each .changeRoute in the record's five runway entries.
  r.route<RunwayChange_27L>();
  r.route<RunwayChange_27R>();
  r.route<RunwayChange_18>();
  r.route<RunwayChange_05>();
  r.route<RunwayChange_helipad>();
  // Helicopters use no apron route; their arrival table names gate 11 directly.
  r.route<airport1::Helicopter_arrival>();
  r.route<airport1::Helicopter_departure>();
}

}  // namespace airport1
