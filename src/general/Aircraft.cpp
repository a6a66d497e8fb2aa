#include "general/Aircraft.h"

#include <cmath>

#include "flightPlans/FlightPlan.h"
#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/RouteRegistry.h"
#include "flightPlans/Vectors.h"
#include "flightPlans/Waypoint.h"
#include "general/Main.h"
#include "general/SetAircraftType.h"
#include "levels/Level.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "radar/Radar.h"
#include "sounds/Sounds.h"
#include "tools/Tools.h"

namespace {

bool glidePhase(const std::string& p) {
  return p == "inbound" || p == "final_approach" || p == "runway_change";
}

bool climbPhase(const std::string& p) {
  return p == "go_around" || p == "hold" || p == "climbout" || p == "heli_climb" || p == "vectors";
}

}  // namespace

Aircraft::Aircraft(platform::Platform& platform) : platform_(&platform) {
  mouseEnabled = false;
  mouseChildren = false;
}

Aircraft::~Aircraft() = default;

double Aircraft::ffwd() const { return level ? level->ffwd : 1; }

int Aircraft::airportNumber() const { return level && level->p ? level->p->level : 0; }

// ---------------------------------------------------------------- set-up

void Aircraft::init(Level* holder, const platform::Scope& levelScope) {
  slotScope_ = platform::Scope::childOf(levelScope);
  newFlightScope();
  cashBonus = bonus;
  level = holder;
  setAircraftType("LR35_red");
  Tools::setFlightInfo(*this);
  flightPlan = std::make_shared<Vectors>(*this);
  runwaySelectionIndicator = std::make_shared<platform::Clip>(platform_->catalog, runwayArrowAsset);
  runwaySelectionIndicator->mouseEnabled = false;
  runwaySelectionIndicator->mouseChildren = false;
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
  if (stopForTraffic != -1) return;

  double rad = (heading - 90) * mathPiDiv180;
  posX += std::cos(rad) * speed * speedScale;
  posY += std::sin(rad) * speed * speedScale;

  drawAt();

  headingChange();
  speedChange();
  altitudeChange();

  // The plan may replace itself (or recycle the aircraft) while it runs.
  if (auto plan = flightPlan) plan->checkWaypoints();

  if (needlePresent && vectorNeedle) {
    vectorNeedle->x = pictureX_;
    vectorNeedle->y = pictureY_;
  }
}

void Aircraft::drawAt() {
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
  airborneTurnRate = 1.2 * speed / 140;
  groundTurnRate = speed == 0 ? 2.4 * ff : 2.4 * speed / 40;

  if (std::fabs(heading - headingAssigned) > 5 * ff) {
    heading = Tools::FixDegrees(heading);
    bool right;
    if (heading <= 180)
      right = headingAssigned > heading && headingAssigned <= heading + 180;
    else
      right = headingAssigned > heading || headingAssigned < heading - 180;
    int frame = 1;
    if (altitude > 0) {
      heading += right ? airborneTurnRate : -airborneTurnRate;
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
      body->rotation = 0;
      body->gotoAndStop(Tools::setRotation(heading, "level"));
    }
  }
  if (shadow) shadow->rotation = heading;
}

void Aircraft::speedChange() {
  if (std::fabs(speed - speedAssigned) > 1) {
    if (speedAssigned > speed) speed += acceleration;
    if (speedAssigned < speed) speed -= deceleration;
  }
}

void Aircraft::altitudeChange() {
  if (exploding) return;
  if (glidePhase(flightPhase)) {
    if (threshold) altitude = Tools::getDistance(*this, *threshold) - 12;
  } else if (climbPhase(flightPhase)) {
    double step = climbRate * climbRateConversion;
    if (altitudeAssigned > altitude) altitude += step;
    if (altitudeAssigned < altitude) altitude -= step;
  } else if (flightPhase == "aboutToCrash") {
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
    if (oldPlan) oldPlan->remove();
    flightPlan = c.flightPlan;
  }
  if (c.flightPhase) {
    flightPhase = *c.flightPhase;
    if (level && level->aPanelIsOpen == arrayPos) level->refreshPanel(*this);
    if (flightPhase == "landing_roll") {
      if (level) level->setAircraftIndex(*this, "bottom");
    } else if (flightPhase == "climbout") {
      if (level) level->setAircraftIndex(*this, "top");
    } else if (flightPhase == "loading") {
      showTextField(false, "", true);
    }
  }
  if (c.posX) {
    posX = *c.posX;
    setPicturePos(posX, pictureY_);
  }
  if (c.posY) {
    posY = *c.posY;
    setPicturePos(pictureX_, c.altitude ? posY - 0.05 * *c.altitude : posY);
  }
  if (c.speed) speed = *c.speed;
  if (c.speedAssigned) speedAssigned = *c.speedAssigned;
  if (c.heading) heading = *c.heading;
  if (c.headingAssigned) headingAssigned = *c.headingAssigned;
  if (c.altitude) altitude = *c.altitude;
  if (c.altitudeAssigned) altitudeAssigned = *c.altitudeAssigned;
  headingChange();
}

void Aircraft::manipulateAircraft(std::shared_ptr<FlightPlan> plan, std::optional<std::string> phase,
                                  std::optional<double> x, std::optional<double> y,
                                  std::optional<double> s, std::optional<double> sa,
                                  std::optional<double> h, std::optional<double> ha,
                                  std::optional<double> alt, std::optional<double> alta) {
  manipulateAircraft(Change{std::move(plan), std::move(phase), x, y, s, sa, h, ha, alt, alta});
}

// ---------------------------------------------------------------- recycle

void Aircraft::recycle() {
  auto keepSelf = weak_from_this().lock();
  if (level && level->aPanelIsOpen == arrayPos) level->closePanel();
  if (auto* holder = parent()) holder->setChildIndex(this, holder->numChildren() - 1);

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
  stopForTraffic = -1;
  airborneTurnRate = 1.2;
  acceleration = 0.2;
  deceleration = 0.25;
  climbRate = 1000;

  showTextField(false, "", true);
  emergency.reset();

  speedAdjusted = "normal";
  instruction = "hold_short";
  arrivalOrDeparture = "arrival";
  complaintMade = false;
  fuel = 100;
  cashBonus = bonus;

  if (level && level->createAllObjectsComplete && level->largeRadar) level->largeRadar->removeDots(arrayPos);

  // Nothing of the ended flight may act on the next one: the wreck, the drag feedback,
  // the loading bar, the spray and every timer of the flight end here.
  exploding = false;
  threeWayElibible = false;
  if (body) {
    body->stop();  // its frame actions check the flight number, so an old wreck is inert
    body->removeFromParent();
  }
  hideNeedle();
  if (loadingAnimationOn || loadingBar) removeLoadingAnimation();
  if (oceanSprayOn || oceanSprayTimer) toggleSpray("off");
  ++flightNumber_;
  newFlightScope();

  flightEnded.emit(*this);
}

// ---------------------------------------------------------------- type and sound

void Aircraft::setAircraftType(const std::string& key) { SetAircraftType::apply(*this, key); }

void Aircraft::startAircraftSound(const std::string& kind) {
  if (!level || !level->p || !level->p->sounds || !level->p->sounds->soundsOn) return;
  soundOn = true;
  if (kind == "departure")
    level->p->sounds->departureSound(*this);
  else
    level->p->sounds->arrivalSound(*this);
  soundListener_.disconnect();
  if (soundChannel) soundListener_ = soundChannel->completed.connect(slotScope_, [this] { stopAircraftSound(); });
}

void Aircraft::stopAircraftSound() {
  soundListener_.disconnect();
  soundOn = false;
}

void Aircraft::cancelAircraftSound() {
  if (!soundOn) return;
  auto channel = soundChannel;
  stopAircraftSound();
  if (channel) channel->stop();
}

// ---------------------------------------------------------------- label, crash, bar, spray

void Aircraft::showTextField(bool show, const std::string& message, bool cancelEmergency) {
  if (textfieldAdded && textfield) {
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

void Aircraft::possibleEmergency() {}

void Aircraft::aircraftHasCrashed() {
  if (level) level->openPopup("An emergency situation has ended with a crash.", "supervisor_neutral");
  crash();
  crashed = true;
}

void Aircraft::outOfFuel() {
  if (level) level->adjustCount("adjustment", -10000);
  showTextField(true, "LOW FUEL");
}

void Aircraft::crash() {
  auto keepSelf = weak_from_this().lock();
  if (level) level->observe("crash", {"slot", std::to_string(arrayPos)});
  exploding = true;
  if (shadow) shadow->visible = false;

  if (body) body->removeFromParent();
  body = std::make_shared<platform::Clip>(platform_->catalog, explosionAsset);
  body->mouseEnabled = false;
  body->x = pictureX_;
  body->y = pictureY_;
  addChild(body);
  // The wreck's clip acts only on the flight that crashed.
  const uint64_t flight = flightNumber_;
  body->addFrameAction(2, [this, flight] {
    if (flightNumber_ == flight) threeWayElibible = true;
  });
  body->addFrameAction(explosionEndFrame, [this, flight] {
    if (flightNumber_ != flight) return;
    if (body) body->stop();
    explosionComplete();
    threeWayElibible = false;
  });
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
  if (level) level->releaseHoldingAircraftAfterCrash(arrayPos);
  if (loadingAnimationOn) removeLoadingAnimation();
  if (oceanSprayOn) toggleSpray("off");
}

void Aircraft::addLoadingAnimation() {
  if (loadingBar) loadingBar->removeFromParent();
  loadingAnimationOn = true;
  loadingBar = std::make_shared<platform::Clip>(platform_->catalog, loadingBarAsset);
  loadingBar->mouseEnabled = false;
  loadingBar->scaleX = 1.5;
  loadingBar->scaleY = 1.5;
  addChild(loadingBar);
  loadingBar->x = loadingBarPosX;
  loadingBar->y = loadingBarPosY;
  // Full at its last frame, where it rests.
  auto* bar = loadingBar.get();
  loadingBar->addFrameAction(loadingBar->totalFrames(), [bar] { bar->stop(); });
  loadingBar->gotoAndPlay(ffwd() == 2 ? 241 : 1);
}

void Aircraft::removeLoadingAnimation() {
  loadingAnimationOn = false;
  if (loadingBar) {
    loadingBar->stop();
    loadingBar->removeFromParent();
    loadingBar.reset();
  }
}

void Aircraft::toggleSpray(const std::string& onOff) {
  if (onOff == "on") {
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

// ---------------------------------------------------------------- commands

Main* Aircraft::mainObject() const { return level ? level->p : nullptr; }

void Aircraft::readBack(const std::string& key, const std::string& runway) {
  Main* m = mainObject();
  if (m && m->sounds) m->sounds->transmissionQueue(voice, callsign, key, runway);
}

void Aircraft::moodStep(double step) {
  if (level) level->passengerMoodMeterUpdate(step);
}

void Aircraft::restack(const std::string& position) {
  if (level) level->setAircraftIndex(*this, position);
}

// The one-time tutorial alert of a command: only for a new hire who has not seen it and
// has not skipped the tutorial.
void Aircraft::tutorialOnce(bool Main::*flag, const std::string& text) {
  Main* m = mainObject();
  if (!m || !level) return;
  if (m->currentProfile.Rank() != "Nervous New Hire" || m->*flag || m->tutorial_skip) return;
  m->*flag = true;
  level->openAlert(true, text);
}

void Aircraft::goAround() {
  manipulateAircraft({.flightPlan = std::make_shared<GoAround>(*this), .flightPhase = "go_around",
                      .altitudeAssigned = 500});
  readBack("going_around");
  moodStep(-0.2);
  restack("top");
  showTextField(true, "GO AROUND");
  tutorialOnce(&Main::tutorial_missedApproach,
               "\nYou have told the aircraft not to land, and climb straight ahead.  You can drag it to "
               "a landing runway any time.");
}

void Aircraft::hold() {
  restack("top");
  auto plan = std::make_shared<Hold>(*this);
  manipulateAircraft({.flightPlan = plan, .flightPhase = "hold", .altitudeAssigned = 500});
  readBack("hold_overhead");
  moodStep(-0.2);
  showTextField(true, "HOLDING PATTERN");
  tutorialOnce(&Main::tutorial_holding,
               "\nYou have assigned a holding pattern.  You can drag it to a landing runway if you wish.");
}

void Aircraft::slower() {
  if (speedAdjusted == "slow") return;
  Main* m = mainObject();
  std::string character = m ? m->currentProfile.profile() : std::string();
  auto scale = [this](double f) {
    speed *= f;
    speedAssigned *= f;
  };
  if (speedAdjusted == "fast") {
    if (character == "TIN PUSHER") scale(0.8);
    scale(0.8);
    if (character == "CAUTIOUS CATHY") scale(0.8);
    speedAdjusted = "normal";
  } else {
    scale(0.8);
    if (character == "CAUTIOUS CATHY") scale(0.8);
    speedAdjusted = "slow";
  }
  readBack("slow_down");
  moodStep(-0.2);
}

void Aircraft::faster() {
  if (speedAdjusted == "fast") return;
  Main* m = mainObject();
  std::string character = m ? m->currentProfile.profile() : std::string();
  auto scale = [this](double f) {
    speed *= f;
    speedAssigned *= f;
  };
  if (speedAdjusted == "slow") {
    if (character == "CAUTIOUS CATHY") scale(1.25);
    scale(1.25);
    if (character == "TIN PUSHER") scale(1.25);
    speedAdjusted = "normal";
  } else {
    scale(1.25);
    if (character == "TIN PUSHER") scale(1.25);
    speedAdjusted = "fast";
  }
  readBack("speed_up");
}

void Aircraft::expediteOffRunway() {
  if (type != "Float") {
    Change c{.flightPhase = "expedite_off", .speedAssigned = 120};
    if (speed <= 120) c.speed = 120;
    manipulateAircraft(c);
  }
  readBack("expedite_off");
}

void Aircraft::continueTaxiing() {
  if (stopForTraffic == -1) return;
  if (level && stopForTraffic >= 0 && stopForTraffic < static_cast<int>(level->aircraftArray.size())) {
    if (auto& blocker = level->aircraftArray[stopForTraffic]) blocker->recycle();
  }
  stopForTraffic = -1;
  givingWay = false;
  headingAssigned = headingAssignedBeforeGivingWay;
  readBack("roger");
}

void Aircraft::clearance(const std::string& name, bool takeoff) {
  if (takeoff) arrivalOrDeparture = "departure";
  manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed, .altitudeAssigned = 400});
  instruction = name;
  readBack(name);
  if (takeoff) {
    showTextField(false);
    restack("top");
  }
}

void Aircraft::hold_short() { clearance("hold_short", false); }
void Aircraft::line_up() { clearance("line_up", false); }
void Aircraft::cleared_for_takeoff() { clearance("cleared_for_takeoff", true); }
void Aircraft::cleared_immediate_takeoff() { clearance("cleared_immediate_takeoff", true); }

void Aircraft::abort_takeoff() {
  // The arrival route of the runway the take-off was rolling on.
  static const struct {
    int airport;
    const char* runway;
    const char* route;
  } table[] = {
      {1, "RUNWAY 18", "Runway_18_arrival"},   {1, "RUNWAY 05", "Runway_05_arrival"},
      {1, "RUNWAY 27L", "Runway_27L_arrival"}, {2, "RUNWAY 03", "Runway_03_arrival"},
      {2, "RUNWAY 33", "Runway_33_arrival"},   {2, "RUNWAY 09", "Runway_09_arrival"},
      {3, "RUNWAY 03", "Runway_03_arrival_3"}, {3, "RUNWAY 33", "Runway_33_arrival_3"},
      {3, "RUNWAY 27", "Runway_27_arrival"},   {4, "RUNWAY 06", "Runway_06_arrival"},
      {4, "RUNWAY 10", "Runway_10_arrival"},   {6, "RUNWAY 34", "Runway_34_arrival"},
      {6, "RUNWAY 27", "Runway_27_arrival_6"},
  };
  const int airport = airportNumber();
  for (const auto& row : table) {
    if (row.airport != airport || panelInfoParameter != row.runway) continue;
    if (auto plan = createRoute(row.route, *this, airport))
      manipulateAircraft({.flightPlan = plan, .flightPhase = "landing_roll", .speedAssigned = taxiSpeed,
                          .altitudeAssigned = 0});
    break;
  }
  instruction = "hold_short";
  readBack("abort_takeoff");
  moodStep(-0.2);
}

// The runway a crossing route wrote into the panel text, spoken without its prefix.
std::string Aircraft::crossedRunway() const {
  static const std::string prefix = "RUNWAY ";
  if (panelInfoParameter.rfind(prefix, 0) == 0) return panelInfoParameter.substr(prefix.size());
  return panelInfoParameter;
}

void Aircraft::hold_short_of_a_runway() {
  instruction = "hold_short_of_a_runway";
  manipulateAircraft({.flightPhase = "taxi_in_short"});
  readBack("hold_short", crossedRunway());
}

void Aircraft::cross_a_runway() {
  instruction = "cross_a_runway";
  if (speed < 40) manipulateAircraft({.speed = taxiSpeed, .speedAssigned = taxiSpeed});
  readBack("cross", crossedRunway());
}

void Aircraft::pushBack() {
  if (auto plan = flightPlan) plan->pushBack();
  if (airportNumber() == 5) {
    readBack("roger");
    showTextField(false, "", true);
    tutorialOnce(&Main::tutorial_taxiOut,
                 "\nThe aircraft will taxi to the nearest departure runway.  It will avoid collisions by "
                 "itself during taxi.");
  } else {
    readBack("on_the_pushback");
  }
}

void Aircraft::requestTaxi(const std::string& runway) {
  arrivalOrDeparture = "departure";
  if (runway.empty())
    readBack("ready_for_departure");
  else
    readBack("request_taxi", runway);
  speedAdjusted = "normal";
}

// ---------------------------------------------------------------- pointer feedback

void Aircraft::showPanel() {}
void Aircraft::showNeedle() {
  if (needlePresent) return;
  vectorNeedle = std::make_shared<platform::Clip>(platform_->catalog, needleAsset);
  vectorNeedle->mouseEnabled = false;
  vectorNeedle->mouseChildren = false;
  vectorNeedle->x = pictureX_;
  vectorNeedle->y = pictureY_;
  addChildAt(vectorNeedle, 0);
  needlePresent = true;
}

void Aircraft::moveNeedle() {
  if (!needlePresent || !vectorNeedle) return;
  auto* st = stage();
  if (!st) return;
  // The pointer in the play field's space (the aircraft lies at the field's origin).
  platform::Point p = globalToLocal(st->pointer());
  vectorNeedle->rotation = Tools::directPoint(*this, p.x, p.y);
}

void Aircraft::hideNeedle() {
  if (needlePresent && vectorNeedle) vectorNeedle->removeFromParent();
  needlePresent = false;
  if (runwaySelectorShowing && runwaySelectionIndicator) runwaySelectionIndicator->removeFromParent();
  runwaySelectorShowing = false;
}
