/*
 * Runs an airport's shift from the airport's record: construction lays out the field, the start
 * sets the repeating spawn timers going, and each timer tick tries to put one arrival into a free
 * slot. A type comes from a livery handed in, a type key's table, or the airport's hook. Once a
 * second a career shift that is not paused runs the record's checks and then the crash ladder,
 * which ends in a delayed result alert. Closing runs Level's teardown first and then leaves the
 * level.
 */
#include "levels/AirportShift.h"

#include "Smoke.h"

#include "flightPlans/AirportHook.h"
#include "flightPlans/Airports.h"
#include "flightPlans/RouteRegistry.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "general/Tutorial.h"
#include "general/Vocabulary.h"
#include "platform/Platform.h"
#include "tools/Tools.h"
#include "tools/UserProfile.h"

namespace {

// The crash ladder's warning at crash `crash` of a shift that the character's row ends at
// crash `limit`; nullptr for none.
const char* crashWarning(int crash, int limit) {
  static const struct {
    int crash, limit;
    const char* text;
  } warnings[] = {
      {1, 3, "\nOUCH!  Please be careful!"},
      {1, 4, "\nOUCH!  Please be careful!"},
      {2, 3, "\nTwo crashes.  One more, and your shift is OVER!"},
      {2, 4, "\nI'm glad I wasn't onboard either of those flights!"},
      {3, 4, "You have had three crashes.  You have one extra 'crash' left, then game over."},
  };
  // Both numbers must match. Crash 2 under limit 4 gets the "onboard" text, while crash 3 under
  // limit 3 has no row because that crash ends the shift.
  for (const auto& w : warnings)
    if (w.crash == crash && w.limit == limit) return w.text;
  return nullptr;
}

// The result alert of a shift that ended at its crash limit.
const char* gameOverText(int limit) {
  if (limit == 1) return "\nYou've had a single crash, which ends this round.  Try again?";
  if (limit == 4) return "\nYou've had four crashes, game over.  Try again?";
  return "\nYou've had three crashes, game over.  Try again?";
}

}  // namespace

// The hook is made in the initializer list because the body already calls it. The order on the
// field is background, the hook's props, then covers.
AirportShift::AirportShift(Main& main, int airportNumber, int challenge)
    : Level(main, airportNumber), challenge_(challenge), hook_(airports::makeHook(airportNumber, *this)) {
  const airports::AirportRecord& data = airportRecord();
  field.makeBackground(data.background);
  hook_->addProps();
  // The challenges show the common award texts; an airport may word its own.
  const airports::AwardTexts texts = challenge != 0 ? airports::AwardTexts{} : data.awards;
  book.movementAwards = ShiftBook::MovementAwards{texts.hundred, texts.twoFifty};

  // The case of the profile's progress state: covers, facilities already open.
  double state = main.currentProfile ? main.currentProfile.number(UserProfile::kUnlocks, airportNumber) : 0;
  // A challenge with fixed rules takes its covers and open facilities from the record and ignores
  // the profile. A career shift, or a challenge that goes by progress, looks up the saved state, 0
  // without a profile; a state with no case places nothing.
  if (challenge != 0 && !data.challenge.byProgress) {
    placeCovers(shift::StateCase{.covers = data.challenge.covers,
                                 .facility1 = data.challenge.special1,
                                 .facility2 = data.challenge.special2});
  } else if (const shift::StateCase* c = shift::caseFor(data.states, static_cast<int>(state))) {
    placeCovers(*c);
    // Has to follow placeCovers, since it reads which facilities that call has opened.
    spendOpeningChecks();
  }
  for (int gate : data.gatesTakenAtStart)
    if (bool* taken = ground.gateTaken(gate)) *taken = true;
}

// Defined here, where AirportHook is a complete type: the header only declares it, and the
// unique_ptr needs the full class to delete it.
AirportShift::~AirportShift() = default;

// A repeat count of 0 keeps the timer repeating, where the game over pause passes 1. Calling
// through the member pointer still dispatches virtually, so a derived shift's override of a spawn
// handler is the one that runs.
std::shared_ptr<platform::Timer> AirportShift::startSpawnTimer(double ms, void (AirportShift::*handler)()) {
  return startTimer(ms, 0, [this, handler] { (this->*handler)(); });
}

void AirportShift::levelStart() {
  const airports::AirportRecord& data = airportRecord();
  Main& m = main();
  // Sets primaryAircraftSpacing, which the timer on the next line takes as its interval.
  aircraftSpacing(data.baseSpacing);
  primaryAircraft_timer = startSpawnTimer(primaryAircraftSpacing, &AirportShift::createPrimaryAircraft);
  // The special timers start even while their facility is closed; the handlers test that at each
  // tick, so a facility opened in mid-shift gets its traffic without a new timer. An interval of 0
  // means no stream.
  bool specials = !isChallengeLevel() || data.challenge.specialStreams;
  if (specials && data.special1.intervalMs > 0) {
    specialActivity1Spacing = data.special1.intervalMs;
    specialActivity1_timer = startSpawnTimer(specialActivity1Spacing, &AirportShift::createSpecialActivity1);
  }
  if (specials && data.special2.intervalMs > 0) {
    specialActivity2Spacing = data.special2.intervalMs;
    specialActivity2_timer = startSpawnTimer(specialActivity2Spacing, &AirportShift::createSpecialActivity2);
  }
  if (!isChallengeLevel() && m.currentProfile) {
    int next = data.tutorialWhileLocked;
    // A state of -1 marks a locked airport, so the tutorial shows until the airport named in the
    // record has been unlocked.
    if (next && m.currentProfile.number(UserProfile::kUnlocks, next) == -1)
      tutorial = std::make_shared<Tutorial>(*this);
  }
  book.loadSavedSalary();
  m.isChallenge = false;  // the result alert's OK leads to the profile summary
}

const Livery* AirportShift::giveType(Aircraft& aircraft, const std::string& route, const char* typeKey) {
  // A type key in the record goes before the hook's own choice.
  if (typeKey) return randomlyChooseAircraftType(aircraft, typeKey);
  return hook_->giveArrivalType(aircraft, route);
}

void AirportShift::establishInitialActivity() {
  const airports::AirportRecord& data = airportRecord();
  for (const airports::Opening& o : data.opening)
    placeArrival(o.slot, o.route, o.x, o.y, o.heading, o.altitude,
                 [this, &o](Aircraft& a) { return giveType(a, o.route, o.typeKey); });
  for (const airports::OpeningDeparture& d : data.openingDepartures) {
    // An opening departure is dropped without notice when its slot number is past the pool's end,
    // or its slot is empty or already in play.
    if (d.slot >= static_cast<int>(pool.aircraft.size())) continue;
    auto a = pool.aircraft[d.slot];
    if (!a || a->active) continue;
    a->gate = d.gate;
    auto plan = createRoute(d.route, *a, airport());
    // Without a plan the slot stays parked and no type is drawn for it.
    if (!plan) continue;
    AircraftPool::putInPlay(*a, plan, Phase::request_taxi, d.x, d.y, 0, d.heading, 0, true);
    observeSpawn(*a, randomlyChooseAircraftType(*a, d.runwayKey));
    // They stand visible on the decks from the first frame (the draw hid the picture).
    if (a->body) a->body->visible = true;
    if (a->shadow) a->shadow->visible = true;
  }
}

void AirportShift::createPrimaryAircraft() {
  const airports::AirportRecord& data = airportRecord();
  // The route is drawn only when a slot is free: a full pool makes and draws nothing.
  if (paused || data.primary.empty() || !pool.firstFree()) return;
  // One stream with a share above 0 switches the whole list to the draw by shares, 1 to 100. With
  // no shares each stream is equally likely: for three streams the draw is 1 to 3, less 1 for
  // index 0 to 2.
  bool shares = false;
  for (const airports::Arrival& e : data.primary) shares = shares || e.share > 0;
  const airports::Arrival* e =
      shares ? airports::byShare(data.primary, Tools::draw(platform().random, 100))
             : &data.primary[Tools::draw(platform().random, static_cast<int>(data.primary.size())) - 1];
  spawn(*e);
}

std::shared_ptr<Aircraft> AirportShift::spawn(const airports::Arrival& e, const Livery* livery,
                                              bool restack) {
  return spawnArrival(
      e.route, e.x, e.y, e.heading, e.speed, 800,
      [this, &e, livery](Aircraft& a) {
        // A livery handed in is set as it is and takes the place of both the type key and the
        // hook.
        if (!livery) return giveType(a, e.route, e.typeKey);
        a.setAircraftType(*livery);
        return livery;
      },
      restack);
}

const Livery* AirportShift::randomlyChooseAircraftType(Aircraft& aircraft, const std::string& runway) {
  // The table is looked up before drawing, so a key left to the hook uses up no random number
  // here.
  if (!shift::tableFor(airportRecord().types, runway))
    return hook_->randomlyChooseAircraftType(aircraft, runway);
  const Livery* livery = typeOfDraw(runway, Tools::draw(platform().random, 10));
  aircraft.setAircraftType(*livery);
  return livery;
}

const Livery* AirportShift::typeOfDraw(const std::string& runway, int draw) const {
  const shift::TypeTable* table = shift::tableFor(airportRecord().types, runway);
  if (!table || draw < 1 || draw > 10) return nullptr;
  const shift::TypeRow& row = table->rows[draw - 1];
  // The row's second livery is used only when the row names a switch, that switch is off and a
  // second livery exists. In every other case the first one stands, even with the switch off. Draw
  // 10 reads rows[9].
  return row.whileOn && !switchOn(row.whileOn) && row.otherwise ? row.otherwise : row.livery;
}

void AirportShift::makeSmoke(double x, double y) {
  if (isClosed() || (!airportRecord().spray && !isChallengeLevel())) return;
  auto smoke = std::make_shared<Smoke>(platform().catalog);
  smoke->x = x;
  smoke->y = y;
  field.addAboveBackground(smoke, 1);
  smoke->play();
}

// Only the stream's first arrival is used. With a type key, the stream's own livery and draw are
// ignored. Otherwise the draw function goes before the fixed livery, and if the result is nullptr,
// spawn falls back to the hook.
void AirportShift::spawnFrom(const airports::Stream& stream) {
  if (paused || stream.arrivals.empty()) return;
  const airports::Arrival& e = stream.arrivals.front();
  if (e.typeKey) {
    spawn(e);
    return;
  }
  const Livery* livery =
      stream.liveryOfDraw ? stream.liveryOfDraw(Tools::draw(platform().random, 10)) : stream.livery;
  spawn(e, livery);
}

void AirportShift::createSpecialActivity1() {
  if (!ground.facilityOpen(1)) return;
  spawnFrom(airportRecord().special1);
}

void AirportShift::createSpecialActivity2() {
  if (!ground.facilityOpen(2)) return;
  spawnFrom(airportRecord().special2);
}

void AirportShift::oneSecondEvent() {
  if (paused) return;
  // Level's step comes first, so the checks and the ladder read the state it leaves behind.
  // Nothing is counted while paused; a threshold reached by then is met at the next second that
  // runs.
  Level::oneSecondEvent();
  if (isChallengeLevel()) return;
  runChecks();
  // An action of a check can close the shift, and a closed shift must not start the game over
  // pause.
  if (!isClosed()) crashLadder();
}

void AirportShift::crashLadder() {
  // The character's row ends the shift at its crash limit; sudden death ends it at the
  // first crash as well, and the row's warnings of later crashes still show.
  const int rowLimit = book.character().crashLimit;
  // Example: under sudden death with a limit of 1 and a row limit of 3, crash 1 starts the pause,
  // crash 2 still shows "One more", and crash 3 asks for the pause again, which is ignored while
  // its timer runs.
  const int limit = book.crashLimit();
  bool* shown[] = {&crash_1_message_shown, &crash_2_message_shown, &crash_3_message_shown,
                   &crash_4_message_shown};
  for (int n = 1; n <= 4; ++n) {
    // Compares with "at least", so two crashes within one second are both handled in this pass, in
    // order, and each step acts once.
    if (book.crashes < n || *shown[n - 1]) continue;
    *shown[n - 1] = true;
    if (n == limit || n == rowLimit)
      startGameOverPause();
    else if (const char* text = crashWarning(n, rowLimit))
      dialogs.openPopup(text, Face::supervisor_angry);
  }
}

void AirportShift::startGameOverPause() {
  if (gameOverPauseTimer) return;  // one alert, 4000 ms after the first start
  gameOverPauseTimer = startTimer(4000, 1, [this] { gameOverPauseTimerComplete(); });
}

void AirportShift::gameOverPauseTimerComplete() {
  gameOverPauseTimer = nullptr;
  // Takes the limit in force, not the row's, so sudden death gets the single-crash text.
  dialogs.openAlert(false, gameOverText(book.crashLimit()));
}

void AirportShift::close(const std::string& key) {
  if (isClosed()) return;
  // Holds a reference to the shift until this method returns, so that leaving the level cannot
  // destroy the object while its own code is running.
  auto keep = self<Level>();
  Level::close(key);
  leaveLevel(key);
}
