/*
 * Turns one table into a two-point route: the constructor appends the entry and pad steps, and the
 * inherited walk runs them.
 */
#include "flightPlans/HelicopterArrival.h"

#include "general/Aircraft.h"
#include "general/Vocabulary.h"

HelicopterArrival::HelicopterArrival(Aircraft& aircraft, const Table& t)
    : Route(aircraft, t.airport, t.name), table_(&t) {
  Set atEntry{.speed = arrival(), .speedAssigned = arrival()};
  // Heading and target get the same value, so the entry leaves no turn to complete.
  if (t.entryHeading) atEntry.heading = atEntry.headingAssigned = *t.entryHeading;
  point({t.entry.x, t.entry.y}, {show(), set(atEntry)});

  std::vector<Action> atPad = {
      handOver("Helicopter_departure",
               {.flightPhase = Phase::loading,
                .posX = t.touchdown.x,
                .posY = t.touchdown.y,
                .speed = 0,
                .speedAssigned = 0,
                .heading = t.heading ? std::optional<Value>(*t.heading) : std::nullopt,
                .headingAssigned = t.headingAssigned}),
      book(Booking::arrival)};
  if (t.countsLanding) atPad.push_back(planeCounter());
  point({t.pad.x, t.pad.y}, std::move(atPad));

  a->panelInfoParameter = panelText;
  // The pad is the second point appended, so this lookup must follow both point calls; earlier it
  // would return null.
  a->threshold = waypoint(2);
  a->gate = t.gate;
}
