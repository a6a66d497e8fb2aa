// The airport's script in a shift: the covers and pre-sets of its progress state, the
// one-second checks with their actions, the destination arrow and the switches.
#include "flightPlans/AirportHook.h"
#include "flightPlans/Cover.h"
#include "flightPlans/FieldProp.h"
#include "general/Aircraft.h"
#include "general/AircraftType.h"
#include "general/ControllerCharacter.h"
#include "general/Main.h"
#include "general/RankLadder.h"
#include "general/Vocabulary.h"
#include "levels/AirportShift.h"
#include "panels/RunwaySelectionIndicator.h"
#include "platform/Platform.h"
#include "tools/AdjustSavedData.h"
#include "tools/UserProfile.h"

namespace {

constexpr const char* kTrafficBash =
    "Traffic Bash!  Expect a heavier flow of traffic for the next two minutes.";

}  // namespace

bool& AirportShift::eventDone(int n) {
  // Flag 41 is index 40. Numbers outside the range share one stray flag, which is reset at each
  // request, so a check numbered that way reads as not yet done at every pass.
  if (n < 1 || n > 41) {
    platform().log.write("AirportShift: no one-shot flag " + std::to_string(n));
    return strayFlag_ = false;
  }
  return eventsDone_[static_cast<size_t>(n - 1)];
}

bool AirportShift::hookIs(const std::type_info* hookClass, const char* what) const {
  const AirportHook* hook = hook_.get();
  // Compares the hook's exact class, so a class derived from the expected one does not match. This
  // has to pass before a member pointer is applied: using one on an object of another class is
  // undefined behaviour.
  if (hook && hookClass && typeid(*hook) == *hookClass) return true;
  platform().log.write("AirportShift: airport " + std::to_string(airport()) + "'s hook has no such " + what);
  return false;
}

bool* AirportShift::switchOf(shift::Switch s) const {
  // An empty switch returns here before hookIs is asked, so it reads off without a log line.
  if (!s || !hookIs(s.hook, "switch; it reads off and is not set")) return nullptr;
  // The unique_ptr hands out a non-const hook even in a const method, which lets setSwitch write
  // through the same lookup that switchOn reads.
  return &(hook_.get()->*s.member);
}

bool AirportShift::callHook(const shift::HookCall& call, int argument) {
  if (!hookIs(call.hook, "action; nothing runs")) return false;
  AirportHook& hook = *hook_;
  // A call holds one of two kinds of member pointer; the argument is dropped for the plain kind.
  if (call.plain)
    (hook.*call.plain)();
  else
    (hook.*call.withArgument)(argument);
  return true;
}

bool AirportShift::switchOn(shift::Switch s) const {
  const bool* on = switchOf(s);
  return on && *on;
}

void AirportShift::setSwitch(shift::Switch s, bool on) {
  if (bool* at = switchOf(s)) *at = on;
}

std::shared_ptr<Cover>& AirportShift::coverOf(int facility) {
  if (facility == 2) return helipadCover;
  // Facility 1 has two possible covers, and the float dock's is returned, perhaps empty, when
  // there is no construction cover. The result is a reference so that openFacility can clear the
  // member itself.
  return construction ? construction : floatDockCover;
}

// ---------------------------------------------------------------- progress state

void AirportShift::placeCovers(const shift::StateCase& c) {
  for (CoverKind kind : c.covers) {
    auto cover = std::make_shared<Cover>(field, kind, airport());
    field.addAboveBackground(cover, 1);
    observe("prop", {"add", cover->name});
    if (cover->totalFrames() > 1) cover->play();  // the works go on
    // Each cover is kept under its kind so that openFacility can find and remove it later.
    switch (kind) {
      case CoverKind::Construction:
        construction = cover;
        break;
      case CoverKind::HelipadCover:
        helipadCover = cover;
        break;
      case CoverKind::FloatDockCover:
        floatDockCover = cover;
        break;
    }
  }
  if (c.facility1) ground.setFacilityOpen(1, true);
  if (c.facility2) ground.setFacilityOpen(2, true);
  for (shift::Switch s : c.switches) setSwitch(s, true);
}

void AirportShift::spendOpeningChecks() {
  // A check that waits while a facility is closed opens it: with the facility open from
  // the start, it is spent.
  for (const shift::Check& check : airportRecord().checks)
    if (check.whileClosed && ground.facilityOpen(check.whileClosed)) eventDone(check.flag) = true;
}

// ---------------------------------------------------------------- checks

void AirportShift::changeSpacing(double base) {
  // The old timer has to stop before it is dropped, or two primary streams could run side by side.
  // The new one waits its full interval: a change 10 seconds after the last spawn does not count
  // those 10 seconds.
  if (primaryAircraft_timer) primaryAircraft_timer->stop();
  primaryAircraft_timer = nullptr;
  aircraftSpacing(base);
  primaryAircraft_timer = startSpawnTimer(primaryAircraftSpacing, &AirportShift::createPrimaryAircraft);
}

bool AirportShift::gateHolds(shift::Gate gate) const {
  const Main& m = main();
  switch (gate) {
    case shift::Gate::Always:
      return true;
    case shift::Gate::Weather:
      // A character marked as spared gets neither weather nor emergency actions, even with both
      // turned on in Main.
      return m.weather && !book.character().spared;
    case shift::Gate::Emergencies:
      return m.emergencies && !book.character().spared;
    case shift::Gate::NewHire:
      return m.currentProfile && m.currentProfile.Rank() == RankLadder::firstRank;
  }
  return false;
}

// Checks run in list order, and each sees what earlier ones did in the same pass, such as a
// facility just opened or a switch just set.
void AirportShift::runChecks() {
  for (const shift::Check& c : airportRecord().checks) {
    bool& done = eventDone(c.flag);
    if (done) continue;
    // Any other counter adds both movements: 12 arrivals and 8 departures meet a threshold of 20.
    const int count = c.counter == shift::Counter::Arrivals     ? book.arrivals
                      : c.counter == shift::Counter::Departures ? book.departures
                                                                : book.arrivals + book.departures;
    if (count < c.atLeast) continue;
    // A check held back here or by its switch is not spent. It is tested again each second and can
    // still act if the condition changes.
    if (c.whileClosed && ground.facilityOpen(c.whileClosed)) continue;
    if (c.whileOff && switchOn(c.whileOff)) continue;
    // The flag is the test's: an action that waits for its gate does not hold the check.
    done = true;
    for (const shift::Action& a : c.actions) {
      // Tested before each action because the one before may have closed the shift; the remaining
      // actions are then dropped.
      if (isClosed()) return;
      if (gateHolds(a.gate)) act(a);
    }
  }
}

void AirportShift::act(const shift::Action& a) {
  switch (a.act) {
    case shift::Act::Popup:
      dialogs.openPopup(a.text, a.face);
      break;
    case shift::Act::Spacing:
      changeSpacing(a.value);
      break;
    // Shows the announcement and nothing more; the heavier flow itself takes a Spacing action.
    case shift::Act::TrafficBash:
      dialogs.openPopup(kTrafficBash, Face::supervisor_neutral);
      break;
    case shift::Act::OpenFacility:
      openFacility(a);
      break;
    case shift::Act::ArmEmergency:
      // The shift's own flag, separate from the Main setting of the same name that gateHolds
      // reads.
      emergencies = true;
      break;
    case shift::Act::HundredMovements:
      hundredMovements();
      break;
    case shift::Act::SetSwitch:
      setSwitch(a.turns, a.value != 0);
      break;
    case shift::Act::Hook:
      callHook(a.calls, static_cast<int>(a.value));
      break;
  }
}

void AirportShift::openFacility(const shift::Action& a) {
  dialogs.openPopup(a.text, Face::supervisor_happy);
  ground.setFacilityOpen(a.facility, true);
  std::shared_ptr<Cover>& cover = coverOf(a.facility);
  if (cover) cover->remove();  // a state without covers opens without a fade
  // Clears the member behind coverOf's reference, so the shift no longer holds the removed cover.
  cover = nullptr;
  // Saves the new progress state, so that later shifts start from that state's case.
  if (book.adjustSavedData) book.adjustSavedData->unlock(airport(), a.state);
}

void AirportShift::hundredMovements() {
  const UserProfile& profile = main().currentProfile;
  const int next = airportRecord().nextAirport;
  // Without a saved-data writer nothing is unlocked, and the unlock popup is not shown either.
  if (!book.adjustSavedData) return;
  // Only a next airport still at -1 is announced and set to 0, so progress already made there is
  // not overwritten.
  if (next > 0 && profile && profile.number(UserProfile::kUnlocks, next) == -1) {
    dialogs.openPopup("\nLevel " + std::to_string(next) + " is now unlocked!", Face::supervisor_neutral);
    book.adjustSavedData->unlock(next, 0);
  }
  // This airport moves up to state 3, from 2 for example, but a state of 4 is kept because writing
  // 3 would lower it.
  if (!profile || profile.number(UserProfile::kUnlocks, airport()) != 4)
    book.adjustSavedData->unlock(airport(), 3);
}

// ---------------------------------------------------------------- destination arrow

void AirportShift::showDestination(Aircraft& aircraft) {
  hideDestination();                                                            // one arrow at a time
  auto arrow = std::make_shared<RunwaySelectionIndicator>(platform().catalog);  // lets presses through
  arrow->scaleX = arrow->scaleY = destinationArrowScale;
  arrow->x = -300;  // off the field
  arrow->y = 0;
  arrow->rotation = 0;
  // With no spot for this panel, phase and type, the arrow is still added but stays at x -300, out
  // of sight. The aircraft must have a type by now, since it is dereferenced here.
  if (auto spot = shift::arrowSpot(airportRecord().destinationArrows, aircraft.panelInfoParameter,
                                   aircraft.flightPhase, *aircraft.type)) {
    arrow->x = spot->x;
    arrow->y = spot->y;
    arrow->rotation = spot->rotation;
  }
  addChild(arrow);
  runwaySelectionIndicator = arrow;
}

void AirportShift::hideDestination() {
  // The display parent holds the arrow too, so clearing the pointer alone would leave it on
  // screen. A second call does nothing.
  if (runwaySelectionIndicator) runwaySelectionIndicator->removeFromParent();
  runwaySelectionIndicator = nullptr;
}

// ---------------------------------------------------------------- pause

void AirportShift::pauseSpecialFeatures() {
  hook_->pauseSpecialFeatures();
}

void AirportShift::unPauseSpecialFeatures() {
  hook_->unPauseSpecialFeatures();
}

// ---------------------------------------------------------------- display order

void AirportShift::setAircraftIndex(Aircraft& ac, const std::string& position) {
  // A hook that holds the display order turns every restacking request made through here into no
  // action.
  if (hook_ && hook_->holdsDisplayOrder()) return;
  Level::setAircraftIndex(ac, position);
}
