#pragma once
// One airport's facts, in one record that its own folder (flightPlans/airportN/) fills
// and registers: the background, the runways and pads with everything a drop onto them
// does, the gates with their loading-bar places, the radar map, the spawn streams and the
// opening traffic, the facilities that the profile's progress opens, the tutorial, the
// awards' texts and the few numbers in which the airport differs from the others.
//
// Every reader takes the airport's facts from here (Airports::record). A field has a
// default that fits an airport without the feature, so that a field added for one airport
// needs no edit in the other folders.
#include <string>
#include <vector>

#include "flightPlans/ShiftScript.h"
#include "general/Livery.h"
#include "general/Vocabulary.h"
#include "platform/display/Geometry.h"

struct AircraftType;

namespace airports {

// Which aircraft may land on a runway, pad or base dropped onto.
enum class Takers { Every, NotHelicopter, NotHelicopterOrFloat, HelicopterOnly, FloatOnly };
bool takes(Takers takers, const AircraftType& type);

// A runway, helipad or float base: its drop rectangle, who may land there, what a drop onto it does and says,
// the arrow that shows it while a drag passes over it, and the arrival route that an aborted take-off from it
// rolls out on.
struct Runway {
  platform::Rect rect;  // play-field pixels
  Takers takers = Takers::Every;
  int dropOpenWith = 0;          // the facility (1 or 2) whose opening opens the drop; 0: always open
  const char* changeRoute = "";  // RunwayChange_27L, ...
  const char* panelText = "";    // "RUNWAY 27L": the panel's text after the drop
  const char* replyKey = Reply::will_land;
  const char* readBackRunway = "";  // the runway the read-back names ("" none)
  // The arrow.
  int arrowWith = 0;  // the facility (1 or 2) whose opening shows the arrow; 0: always
  double arrowX = 0, arrowY = 0, arrowRotation = 0;
  int arrowRank = 0;  // arrows are tried by rank, then in list order; the first one under the pointer shows
  // The arrival route of an aborted take-off whose panel text is panelText ("" none).
  const char* abortRoute = "";
};

// A gate, stand, pad or dock and where its loading bar is drawn.
struct Gate {
  int number;
  double barX, barY;
};

// The airport's map on each radar scope.
struct RadarMap {
  const char* smallClip = "";
  double smallX = 0, smallY = 0;
  const char* largeClip = "";
  double largeX = 0, largeY = 0;
};

// An arrival entering at the edge of the world. A primary stream's share is its percent of
// the draw 1 to 100 (streams without shares are drawn with equal chances); the type comes
// from the type table of `typeKey`, or without one from the airport's hook.
struct Arrival {
  const char* route;
  double x, y;
  double heading;
  double speed;
  int share = 0;
  const char* typeKey = nullptr;
};

// One of the shift's first aircraft, placed in its slot at the start; its type as an
// arrival's.
struct Opening {
  int slot;
  const char* route;
  double x, y;
  double heading;
  double altitude;
  const char* typeKey = nullptr;
};

// A departure standing at its gate at the start of a shift; runwayKey picks its type.
struct OpeningDeparture {
  int slot;
  int gate;
  const char* route;
  double x, y;
  double heading;
  const char* runwayKey;
};

// A spawn stream of a special timer: its interval and its arrival (none: the timer runs
// and creates nothing), with a fixed livery, one drawn from 1 to 10, or (the arrival's
// typeKey) one drawn from the type tables.
struct Stream {
  double intervalMs = 0;  // 0: the airport has no such timer
  std::vector<Arrival> arrivals;
  const Livery* livery = nullptr;
  const Livery* (*liveryOfDraw)(int draw) = nullptr;  // when set, replaces livery
};

// The primary stream of a draw r (1 to 100) by cumulative shares in list order; the last
// stream takes what the shares leave. nullptr for no streams.
const Arrival* byShare(const std::vector<Arrival>& streams, int r);

// What a challenge on the airport opens and flies.
struct ChallengeRules {
  bool byProgress = true;  // the facilities open as in the career; else the two below
  bool special1 = false;
  bool special2 = false;
  bool specialStreams = true;     // the special spawn timers run
  std::vector<CoverKind> covers;  // without byProgress: the covers placed for the whole challenge
};

struct TutorialHint {
  const char* text;  // nullptr: the step shows nothing
  const char* face;
};

// The texts of the 100 and 250 movement awards.
struct AwardTexts {
  const char* hundred = "\nAchievement Award:\n100 Planes Moved!";
  const char* twoFifty = "Achievement Award:\n250 Planes Moved!";
};

// A cover of the airport's field (the works over a runway, a pad's or a base's cover): its
// kind, its picture and its place.
struct CoverPlace {
  CoverKind kind;
  const char* asset;
  double x, y;
};

struct AirportRecord {
  int number = 0;
  const char* background = "";
  RadarMap radarMap;

  // ---- runways, pads and gates
  std::vector<Runway> runways;  // in the order a drop tries them; the first holding the pointer wins
  std::vector<Gate> gates;
  std::vector<int> gatesTakenAtStart;  // held for the whole shift

  // ---- traffic
  double baseSpacing = 20000;  // the primary interval before the traffic intensity
  const Livery* primaryLivery = &Livery::B737_red;
  std::vector<Arrival> primary;  // drawn with equal chances
  Stream special1;
  Stream special2;
  std::vector<Opening> opening;
  std::vector<OpeningDeparture> openingDepartures;

  // ---- the shift's script
  std::vector<shift::TypeTable> types;
  std::vector<shift::Check> checks;  // the one-second checks, in list order
  shift::ArrowTable destinationArrows;

  // ---- progress: what each state places and opens (a state without a case: nothing), and
  // the airport the hundred-movement check opens (0: none)
  std::vector<shift::StateCase> states;
  std::vector<CoverPlace> coverPlaces;  // where each kind of cover the states place lies
  int nextAirport = 0;
  // What the profile summary's completion tip says the hundred movements open ("" nothing).
  const char* unlockTip = "";
  ChallengeRules challenge;

  // ---- tutorial: the chain runs while this airport's progress state is -1 (0: never)
  int tutorialWhileLocked = 0;
  std::vector<TutorialHint> tutorialHints;

  // ---- awards
  AwardTexts awards;

  // ---- small differences
  int restackBottomIndex = 2;  // setAircraftIndex "bottom": the child index of a landed aircraft
  // The delay complaint of an aircraft out of fuel: entries first .. first + count - 1 (from 1)
  // of the level's complaint list, drawn with equal chances.
  int complaintFirst = 1;
  int complaintCount = 5;
  bool apronPausesFollowSpeed = false;  // apron turn pauses shortened at double speed
  bool spray = false;                   // float-plane spray puffs
  // A carrier field: the carrier types keep their deck values and a livery leaves the slot's
  // speed; a push back is read back "roger" with its own first-time hint.
  bool carrierDeck = false;
};

}  // namespace airports
