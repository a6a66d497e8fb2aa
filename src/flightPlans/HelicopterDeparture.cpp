/*
 * Builds the lift-off steps and starts the loading timer, whose end calls requestTaxi; that passes
 * the table's heading to the shared static request.
 */
#include "flightPlans/HelicopterDeparture.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

HelicopterDeparture::HelicopterDeparture(Aircraft& aircraft, const Table& t)
    : Route(aircraft, t.airport, t.name), table_(&t) {
  Set climb{.flightPhase = Phase::heli_climb,
            .speed = t.speed,
            .speedAssigned = t.speedAssigned,
            .altitudeAssigned = t.altitudeAssigned};
  if (t.headingAssigned) climb.headingAssigned = *t.headingAssigned;
  std::vector<Action> liftoff = {set(climb), removeLoadingBar(), book(Booking::departure)};
  if (t.restackToTop) liftoff.push_back(restack(Stack::top));
  point({t.liftoffX, t.liftoffY}, std::move(liftoff));
  // The empty condition makes this test run from the first frame of the plan, during loading too,
  // not just after lift-off.
  everyFrame({}, {worldBoxTest()});

  a->panelInfoParameter = panelText;
  // The delay is read here, so changing departureDelay later does not alter the timer already
  // running.
  timer_testDelayBeforeDeparture = startOneShot(departureDelay, [this] { requestTaxi(); });
  a->addLoadingAnimation();
}

void HelicopterDeparture::requestTaxi() {
  requestToGo(*a, table_->requestHeading);
}

void HelicopterDeparture::requestToGo(Aircraft& aircraft, std::optional<double> heading) {
  Aircraft::Change c{.flightPhase = Phase::heli_request_departure};
  if (heading) c.heading = c.headingAssigned = *heading;
  aircraft.manipulateAircraft(c);
  aircraft.fuel = 100;
  aircraft.cashBonus = Aircraft::bonus;
  aircraft.requestTaxi("");
}
