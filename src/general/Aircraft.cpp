#include "general/Aircraft.h"

Aircraft::Aircraft(platform::Platform& platform) : platform_(&platform) {
  mouseEnabled = false;
  mouseChildren = false;
}

Aircraft::~Aircraft() = default;

void Aircraft::init(Level* holder, const platform::Scope& levelScope) {
  level = holder;
  slotScope_ = platform::Scope::childOf(levelScope);
  newFlightScope();
}

double Aircraft::ffwd() const { return 1; }
int Aircraft::airportNumber() const { return 0; }
void Aircraft::moveAircraft() {}
void Aircraft::headingChange() {}
void Aircraft::speedChange() {}
void Aircraft::altitudeChange() {}
void Aircraft::manipulateAircraft(const Change&) {}
void Aircraft::manipulateAircraft(std::shared_ptr<FlightPlan> plan, std::optional<std::string> phase,
                                  std::optional<double> x, std::optional<double> y,
                                  std::optional<double> s, std::optional<double> sa,
                                  std::optional<double> h, std::optional<double> ha,
                                  std::optional<double> alt, std::optional<double> alta) {
  manipulateAircraft(Change{std::move(plan), std::move(phase), x, y, s, sa, h, ha, alt, alta});
}
void Aircraft::recycle() {}
void Aircraft::setAircraftType(const std::string&) {}
void Aircraft::startAircraftSound(const std::string&) {}
void Aircraft::cancelAircraftSound() {}
void Aircraft::stopAircraftSound() {}
void Aircraft::showTextField(bool, const std::string&, bool) {}
void Aircraft::possibleEmergency() {}
void Aircraft::aircraftHasCrashed() {}
void Aircraft::outOfFuel() {}
void Aircraft::crash() {}
void Aircraft::explosionComplete() {}
void Aircraft::addLoadingAnimation() {}
void Aircraft::removeLoadingAnimation() {}
void Aircraft::toggleSpray(const std::string&) {}
void Aircraft::makeSmoke() {}
void Aircraft::goAround() {}
void Aircraft::hold() {}
void Aircraft::slower() {}
void Aircraft::faster() {}
void Aircraft::expediteOffRunway() {}
void Aircraft::continueTaxiing() {}
void Aircraft::hold_short() {}
void Aircraft::line_up() {}
void Aircraft::cleared_for_takeoff() {}
void Aircraft::cleared_immediate_takeoff() {}
void Aircraft::abort_takeoff() {}
void Aircraft::hold_short_of_a_runway() {}
void Aircraft::cross_a_runway() {}
void Aircraft::pushBack() {}
void Aircraft::requestTaxi(const std::string&) {}
void Aircraft::showPanel() {}
void Aircraft::showNeedle() {}
void Aircraft::moveNeedle() {}
void Aircraft::hideNeedle() {}
void Aircraft::setPicturePos(double x, double y) {
  pictureX_ = x;
  pictureY_ = y;
}
void Aircraft::drawAt() {}
void Aircraft::newFlightScope() {
  flightScope_ = platform::Scope::childOf(slotScope_);
}
