/*
 * Runs one aircraft slot from set-up through flight or crash and back to the pool. In each frame
 * moveAircraft moves and draws the aircraft, eases heading, speed and altitude towards their
 * assigned values, then lets the flight plan react to the new state. Plans and commands steer
 * mainly through manipulateAircraft, which writes the assigned values and the phase, and the phase
 * decides how altitude behaves. A crash swaps the picture for an explosion, and explosionComplete
 * then recycles the slot. Handlers tied to one flight hang on flightScope_, which recycle
 * replaces, while those of the engine sound hang on slotScope_.
 */
#include "general/Aircraft.h"

#include <cmath>

#include "flightPlans/Airports.h"
#include "flightPlans/FlightPlan.h"
#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/RouteRegistry.h"
#include "flightPlans/Vectors.h"
#include "flightPlans/Waypoint.h"
#include "general/Emergency.h"
#include "general/Livery.h"
#include "general/Main.h"
#include "general/SetAircraftType.h"
#include "general/Vocabulary.h"
#include "levels/Level.h"
#include "panels/RunwaySelectionIndicator.h"
#include "platform/Platform.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "radar/Radar.h"
#include "sounds/Sounds.h"
#include "tools/Tools.h"

namespace {

// In these phases altitude follows from the distance to the threshold, and altitudeAssigned is
// ignored.
bool glidePhase(const std::string& p) {
  return p == Phase::inbound || p == Phase::final_approach || p == Phase::runway_change;
}

// In these phases altitude moves step by step towards altitudeAssigned. In a phase that is in
// neither group, apart from aboutToCrash, altitude stays as it is.
bool climbPhase(const std::string& p) {
  return p == Phase::go_around || p == Phase::hold || p == Phase::climbout || p == Phase::heli_climb ||
         p == Phase::vectors;
}

}  // namespace

Aircraft::Aircraft(platform::Platform& platform) : platform_(&platform) {
  mouseEnabled = false;
  mouseChildren = false;
}

Aircraft::~Aircraft() = default;

// The fallback is 1, not 0, because headingChange multiplies its snap window and its standing turn
// rate by this factor.
double Aircraft::ffwd() const {
  return level ? level->ffwd : 1;
}

int Aircraft::airportNumber() const {
  return level ? level->airport() : 0;
}

const airports::AirportRecord* Aircraft::airportRecord() const {
  return level && airports::has(level->airport()) ? &level->airportRecord() : nullptr;
}

GroundRegistry* Aircraft::ground() const {
  return level ? &level->ground : nullptr;
}

ShiftBook* Aircraft::book() const {
  return level ? &level->book : nullptr;
}

DialogQueue* Aircraft::dialogs() const {
  return level ? &level->dialogs : nullptr;
}

AirportHook* Aircraft::airportHook() const {
  return level ? level->airportHook() : nullptr;
}

bool Aircraft::inChallenge() const {
  return level && level->bar.infoBarOverlay != nullptr;
}

// ---------------------------------------------------------------- set-up

void Aircraft::init(Level* holder, const platform::Scope& levelScope) {
  // The slot scope must exist first, since newFlightScope makes the flight scope its child.
  slotScope_ = platform::Scope::childOf(levelScope);
  newFlightScope();
  cashBonus = bonus;
  level = holder;
  setAircraftType(Livery::LR35_red);
  Tools::setFlightInfo(*this);
  flightPlan = std::make_shared<Vectors>(*this);
  runwaySelectionIndicator = std::make_shared<RunwaySelectionIndicator>(platform_->catalog);
  voice = Tools::draw(platform_->random, 3);
  format = platform::TextFormat{};
  format.font = "Verdana";
  format.size = 10;
  format.color = 0xFF0000;
  format.align = platform::TextFormat::Align::Center;
  mouseEnabled = false;
  mouseChildren = false;
}

void Aircraft::newFlightScope() {
  flightScope_ = platform::Scope::childOf(slotScope_);
}

// ---------------------------------------------------------------- frame step

void Aircraft::moveAircraft() {
  // Any value but -1 is the pool index of the aircraft being waited for. The whole step is
  // skipped, so speed and heading are kept and the plan checks no waypoints meanwhile.
  if (stopForTraffic != -1) return;

  // Heading 0 points up the screen while angle 0 points right, hence the 90 degrees. Heading 270
  // gives 180 degrees, cosine -1, so x falls and y stays.
  double rad = (heading - 90) * mathPiDiv180;
  // With the default scale, speed 140 moves the aircraft 140 x 0.007 = 0.98 units per step.
  posX += std::cos(rad) * speed * speedScale;
  posY += std::sin(rad) * speed * speedScale;

  // Drawn before the altitude step, so the picture uses the altitude reached in the previous
  // frame.
  drawAt();

  headingChange();
  speedChange();
  altitudeChange();

  // The plan may replace itself (or recycle the aircraft) while it runs.
  if (auto plan = flightPlan) plan->checkWaypoints();

  // Comes after the plan because a waypoint snap may have moved the picture.
  if (needlePresent && vectorNeedle) {
    vectorNeedle->x = pictureX_;
    vectorNeedle->y = pictureY_;
  }
}

void Aircraft::drawAt() {
  // Height is shown by offset: with the defaults, altitude 500 lifts the picture 25 units and puts
  // the shadow 77 units right and down of the ground position.
  setPicturePos(posX, posY + altitude * bodyOffset);
  if (shadow) {
    shadow->x = posX + altitude * shadowOffset + 2;
    shadow->y = posY + altitude * shadowOffset + 2;
  }
  if (textfieldAdded && textfield) {
    textfield->x = platform::roundHalfUp(pictureX_);
    textfield->y = platform::roundHalfUp(pictureY_ - 25);
  }
}

void Aircraft::setPicturePos(double x, double y) {
  pictureX_ = x;
  pictureY_ = y;
  if (body) {
    body->x = x;
    body->y = y;
  }
}

void Aircraft::headingChange() {
  if (exploding) return;
  double ff = ffwd();
  // The rate grows with speed, 1.2 degrees a step at 140, so the turning circle keeps its size. On
  // the ground it is 2.4 degrees at speed 40, and a standing aircraft gets a fixed rate so that it
  // can still turn.
  airborneTurnRate = 1.2 * speed / 140;
  groundTurnRate = speed == 0 ? 2.4 * ff : 2.4 * speed / 40;

  // Within 5 degrees, widened by the double-speed factor, the heading jumps to the assignment. The
  // plain difference also exceeds this across north: 359 towards 1 keeps turning until FixDegrees
  // wraps it.
  if (std::fabs(heading - headingAssigned) > 5 * ff) {
    heading = Tools::FixDegrees(heading);
    bool right;
    // Picks the shorter way round. From 350 towards 10, 10 is below 350 - 180, so it turns right;
    // from 10 towards 350, 350 is above 190, so it turns left.
    if (heading <= 180)
      right = headingAssigned > heading && headingAssigned <= heading + 180;
    else
      right = headingAssigned > heading || headingAssigned < heading - 180;
    int frame = 1;
    if (altitude > 0) {
      // A step wider than the snap window could jump over it and swing about the
      // assignment for ever (a very fast aircraft): a step that reaches it ends there.
      const double toGo = Tools::FixDegrees(right ? headingAssigned - heading : heading - headingAssigned);
      if (airborneTurnRate > 5 * ff && airborneTurnRate >= toGo)
        heading = headingAssigned;
      else
        heading += right ? airborneTurnRate : -airborneTurnRate;
      // Frames 74 and 73 picture the right and left turn; close to the assignment the picture goes
      // back to frame 1. Ground turns keep frame 1 throughout.
      frame = right ? 74 : 73;
      if (std::fabs(heading - headingAssigned) < 5) frame = 1;
    } else {
      heading += right ? groundTurnRate : -groundTurnRate;
    }
    if (body && !exploding) {
      body->gotoAndStop(frame);
      body->rotation = heading;
    }
  } else {
    heading = headingAssigned;
    if (body) {
      // A settled aircraft shows a frame chosen for its heading, so the rotation left by the turn
      // must be cleared or the heading would count twice.
      body->rotation = 0;
      body->gotoAndStop(Tools::setRotation(heading, "level"));
    }
  }
  if (shadow) shadow->rotation = heading;
}

void Aircraft::speedChange() {
  // The dead band of 1 is wider than the default steps of 0.2 and 0.25, which prevents hunting
  // around the target. Speed therefore settles near it: slowing from 50 to 40 ends at 41.
  if (std::fabs(speed - speedAssigned) > 1) {
    if (speedAssigned > speed) speed += acceleration;
    if (speedAssigned < speed) speed -= deceleration;
  }
}

void Aircraft::altitudeChange() {
  if (exploding) return;
  if (glidePhase(flightPhase)) {
    // Altitude is distance minus 12, so it reaches 0 at 12 units from the threshold and goes below
    // 0 nearer in. Without a threshold it stays unchanged.
    if (threshold) altitude = Tools::getDistance(*this, *threshold) - 12;
  } else if (climbPhase(flightPhase)) {
    // The defaults give 1000 x 0.001 = 1 unit per step. Less than a step below the target, both
    // tests act in one call: 499.5 towards 500 becomes 500.5, then 499.5 again.
    double step = climbRate * climbRateConversion;
    if (altitudeAssigned > altitude) altitude += step;
    if (altitudeAssigned < altitude) altitude -= step;
  } else if (flightPhase == Phase::aboutToCrash) {
    // Falls 5 units a step, so 500 lasts 100 steps. Once crash() has set exploding, the check at
    // the top ends the fall.
    altitude -= 5;
    if (altitude <= 0) aircraftHasCrashed();
  }
}

// ---------------------------------------------------------------- the setter

void Aircraft::manipulateAircraft(const Change& c) {
  // Keeps the aircraft and the replaced plan alive while this call runs: a plan often
  // hands over from inside its own checkWaypoints.
  auto keepSelf = weak_from_this().lock();
  std::shared_ptr<FlightPlan> oldPlan;
  if (c.flightPlan) {
    oldPlan = flightPlan;
    // The old plan is told to leave before the new one is installed, while flightPlan still points
    // to it.
    if (oldPlan) oldPlan->remove();
    flightPlan = c.flightPlan;
  }
  // A phase brings its own display changes: a landing roll goes below the other aircraft, a
  // climb-out above them, and loading removes the label, even an emergency one.
  if (c.flightPhase) {
    flightPhase = *c.flightPhase;
    if (level && level->aPanelIsOpen == arrayPos) level->refreshPanel(*this);
    if (flightPhase == Phase::landing_roll) {
      if (level) level->setAircraftIndex(*this, Stack::bottom);
    } else if (flightPhase == Phase::climbout) {
      if (level) level->setAircraftIndex(*this, Stack::top);
    } else if (flightPhase == Phase::loading) {
      showTextField(false, "", true);
    }
  }
  if (c.posX) {
    posX = *c.posX;
    setPicturePos(posX, pictureY_);
  }
  if (c.posY) {
    posY = *c.posY;
    // The new altitude is not stored yet, so the lift comes from the argument: posY 300 with
    // altitude 500 draws at 275. Without an altitude the picture sits on posY until the next frame
    // step.
    setPicturePos(pictureX_, c.altitude ? posY - 0.05 * *c.altitude : posY);
  }
  if (c.speed) speed = *c.speed;
  if (c.speedAssigned) speedAssigned = *c.speedAssigned;
  if (c.heading) heading = *c.heading;
  if (c.headingAssigned) headingAssigned = *c.headingAssigned;
  if (c.altitude) altitude = *c.altitude;
  if (c.altitudeAssigned) altitudeAssigned = *c.altitudeAssigned;
  // Runs even for an empty change. It must follow the assignments, since the turn rate depends on
  // the new speed and the side of the turn on both headings.
  headingChange();
}

void Aircraft::manipulateAircraft(std::shared_ptr<FlightPlan> plan, std::optional<std::string> phase,
                                  std::optional<double> x, std::optional<double> y, std::optional<double> s,
                                  std::optional<double> sa, std::optional<double> h, std::optional<double> ha,
                                  std::optional<double> alt, std::optional<double> alta) {
  // Fills Change by position, so the arguments must stay in the order of its members.
  manipulateAircraft(Change{std::move(plan), std::move(phase), x, y, s, sa, h, ha, alt, alta});
}

// ---------------------------------------------------------------- recycle

void Aircraft::recycle() {
  auto keepSelf = weak_from_this().lock();
  if (level && level->aPanelIsOpen == arrayPos) level->closePanel();
  if (auto* holder = parent()) holder->setChildIndex(this, holder->numChildren() - 1);

  // Parked slots stand in a row at y 1000, 25 units apart: slot 0 at x 25, slot 3 at x 100.
  posX = 25 + 25.0 * arrayPos;
  posY = 1000;
  setPicturePos(posX, posY);
  if (shadow) {
    shadow->x = posX;
    shadow->y = posY;
    shadow->visible = false;
  }

  active = false;
  crashed = false;
  givingWay = false;
  rotated = false;
  // -1 is the value for not waiting; 0 would mean waiting for slot 0.
  stopForTraffic = -1;
  airborneTurnRate = 1.2;
  acceleration = 0.2;
  deceleration = 0.25;
  climbRate = 1000;

  showTextField(false, "", true);
  emergency.reset();

  speedAdjusted = SpeedStep::normal;
  instruction = Instruction::hold_short;
  arrivalOrDeparture = Movement::arrival;
  complaintMade = false;
  fuel = 100;
  cashBonus = bonus;

  // The slots are also recycled during set-up, so the radar is touched only once the level has
  // finished creating its objects.
  if (level && level->createAllObjectsComplete && level->bar.largeRadar)
    level->bar.largeRadar->removeDots(arrayPos);

  // Nothing of the ended flight may act on the next one: the wreck, the drag feedback,
  // the loading bar, the spray and every timer of the flight end here.
  exploding = false;
  threeWayElibible = false;
  if (body) {
    body->stop();  // its frame actions check the flight number, so an old wreck is inert
    body->removeFromParent();
    // The wreck is no picture of the next flight: dropped, so that nothing turns or frames
    // it before the next livery arrives.
    if (body->asset().name == explosionAsset) body.reset();
  }
  hideNeedle();
  if (loadingAnimationOn || loadingBar) removeLoadingAnimation();
  if (oceanSprayOn || oceanSprayTimer) toggleSpray("off");
  ++flightNumber_;
  // Replacing the scope ends the timers and handlers registered under the old flight.
  newFlightScope();

  // Emitted last, so listeners find the slot parked and reset. After a crash this is the second
  // signal for the same flight, and listeners must accept both.
  flightEnded.emit(*this);
}

// ---------------------------------------------------------------- type and sound

void Aircraft::setAircraftType(const Livery& livery) {
  SetAircraftType::apply(*this, livery);
}

void Aircraft::startAircraftSound(const std::string& kind) {
  Main* m = mainObject();
  if (!m || !m->sounds || !m->sounds->soundsOn) return;
  soundOn = true;
  if (kind == Movement::departure)
    m->sounds->departureSound(*this);
  else
    m->sounds->arrivalSound(*this);
  soundListener_.disconnect();
  if (soundChannel)
    soundListener_ = soundChannel->completed.connect(slotScope_, [this] { stopAircraftSound(); });
}

// Only forgets the sound; the channel plays on. cancelAircraftSound is the one that silences it.
void Aircraft::stopAircraftSound() {
  soundListener_.disconnect();
  soundOn = false;
}

void Aircraft::cancelAircraftSound() {
  if (!soundOn) return;
  auto channel = soundChannel;
  // The listener is disconnected before the channel stops, so stopping cannot call back into this
  // aircraft.
  stopAircraftSound();
  if (channel) channel->stop();
}

// ---------------------------------------------------------------- label, crash, bar, spray

void Aircraft::showTextField(bool show, const std::string& message, bool cancelEmergency) {
  if (textfieldAdded && textfield) {
    // An emergency label outranks other messages: "GO AROUND" is dropped while it shows, unless
    // the caller passes cancelEmergency.
    if (textfield->text == "EMERGENCY" && !cancelEmergency) return;
    textfield->removeFromParent();
    textfield.reset();
    textfieldAdded = false;
  }
  if (show) {
    textfield = std::make_shared<platform::TextField>();
    textfield->format = format;
    textfield->text = message;
    textfield->mouseEnabled = false;
    textfield->x = platform::roundHalfUp(pictureX_);
    textfield->y = platform::roundHalfUp(pictureY_ - 25);
    addChild(textfield);
    textfieldAdded = true;
  }
}

void Aircraft::possibleEmergency() {
  if (!level || !level->emergencies) return;
  level->emergencies = false;  // the armed emergency is this one
  emergency = std::make_shared<Emergency>(level->dialogs, *this);
}

void Aircraft::aircraftHasCrashed() {
  if (level)
    level->dialogs.openPopup("An emergency situation has ended with a crash.", Face::supervisor_neutral);
  crash();
  crashed = true;
}

void Aircraft::outOfFuel() {
  // Each call books another 10000 off.
  if (level) level->book.adjustCount(Booking::adjustment, -10000);
  showTextField(true, "LOW FUEL");
}

void Aircraft::crash() {
  // Only a flight in play crashes, and once: a parked slot or a wreck is left as it is.
  if (!active || exploding) return;
  auto keepSelf = weak_from_this().lock();
  if (level) level->observe("crash", {"slot", std::to_string(arrayPos)});
  // Set before anything else changes: it blocks a second crash and stops turning and altitude
  // changes while the wreck shows.
  exploding = true;
  if (shadow) shadow->visible = false;

  if (body) body->removeFromParent();
  body = std::make_shared<Explosion>(platform_->catalog, *this);
  // The explosion appears where the aircraft was drawn, which is above its ground position when it
  // was flying.
  body->x = pictureX_;
  body->y = pictureY_;
  addChild(body);
  body->gotoAndPlay(1);

  if (level && level->aPanelIsOpen == arrayPos) level->closePanel();
  hideNeedle();
  showTextField(false, "", true);
  flightEnded.emit(*this);
}

void Aircraft::explosionComplete() {
  auto keepSelf = weak_from_this().lock();
  exploding = false;
  recycle();
  // Other aircraft may be stopped for this slot by its index, which recycle leaves unchanged, so
  // they can still be released here.
  if (level) level->separation.releaseWaitsFor(arrayPos);
  if (loadingAnimationOn) removeLoadingAnimation();
  if (oceanSprayOn) toggleSpray("off");
}

void Aircraft::toggleSpray(const std::string& onOff) {
  if (onOff == "on") {
    // The old timer is stopped first, so that switching on twice does not leave two running.
    if (oceanSprayTimer) oceanSprayTimer->stop();
    oceanSprayTimer = platform_->scheduler.createTimer(flightScope_, 600, 60);
    oceanSprayTimer->timer.connect(flightScope_, [this] { makeSmoke(); });
    oceanSprayTimer->start();
    oceanSprayOn = true;
  } else if (onOff == "off") {
    if (oceanSprayTimer) oceanSprayTimer->stop();
    oceanSprayTimer.reset();
    oceanSprayOn = false;
  }
}

void Aircraft::makeSmoke() {
  if (level) level->makeSmoke(posX, posY);
}
