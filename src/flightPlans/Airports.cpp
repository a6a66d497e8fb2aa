/*
 * Builds one table of the six airports' records, hook makers and routes on first use and answers
 * lookups from it. Each registration function writes its routes straight into the shared registry,
 * while its record and hook wait in the Registration until table() moves them into that airport's
 * Folder. takes() and byShare() use nothing but their arguments.
 */
#include "flightPlans/Airports.h"

#include <array>

#include "flightPlans/AirportHook.h"
#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/Vectors.h"
#include "flightPlans/airport1/Airport1.h"
#include "flightPlans/airport2/Airport2.h"
#include "flightPlans/airport3/Airport3.h"
#include "flightPlans/airport4/Airport4.h"
#include "flightPlans/airport5/Airport5.h"
#include "flightPlans/airport6/Airport6.h"
#include "general/AircraftType.h"

namespace airports {

bool takes(Takers t, const AircraftType& type) {
  using Kind = AircraftType::Kind;
  switch (t) {
    case Takers::Every:
      return true;
    case Takers::NotHelicopter:
      return type.kind != Kind::Helicopter;
    case Takers::NotHelicopterOrFloat:
      return type.kind == Kind::Plane;
    case Takers::HelicopterOnly:
      return type.kind == Kind::Helicopter;
    case Takers::FloatOnly:
      return type.kind == Kind::FloatPlane;
  }
  return false;
}

// Walks the running total of the shares, so the order of the streams matters. With shares 60 and
// 40, r = 60 picks the first and r = 61 the second; an r beyond the total picks the last. The
// result points into `streams` and lasts no longer than its elements.
const Arrival* byShare(const std::vector<Arrival>& streams, int r) {
  int upTo = 0;
  for (const Arrival& s : streams) {
    upTo += s.share;
    if (r <= upTo) return &s;
  }
  return streams.empty() ? nullptr : &streams.back();
}

namespace {

struct Folder {
  AirportRecord record;
  HookFactory makeHook;
};

struct Table {
  RouteRegistry routes;
  std::array<Folder, 6> folders;
};

const Table& table() {
  // A registration function must not call record(), makeHook() or routes(): that would enter this
  // initializer again while it is still running.
  static const Table t = [] {
    Table built;
    // Plans every airport shares.
    built.routes.add(RouteRegistry::anyAirport, "Vectors", RouteRegistry::plain<Vectors>());
    built.routes.add(RouteRegistry::anyAirport, "GoAround", RouteRegistry::plain<GoAround>());
    built.routes.add(RouteRegistry::anyAirport, "Hold", RouteRegistry::plain<Hold>());
    using Register = void (*)(Registration&);
    const Register folders[] = {airport1::registerAirport, airport2::registerAirport,
                                airport3::registerAirport, airport4::registerAirport,
                                airport5::registerAirport, airport6::registerAirport};
    for (int n = 1; n <= 6; ++n) {
      Registration r(n, built.routes);
      folders[n - 1](r);
      Folder& f = built.folders[n - 1];
      f.record = std::move(r.registeredRecord());
      // Set after the move, which would otherwise overwrite it with the number in the registered
      // record.
      f.record.number = n;
      f.makeHook = r.registeredHook() ? std::move(r.registeredHook()) : [](AirportShift& shift) {
        return std::make_unique<AirportHook>(shift);
      };
    }
    return built;
  }();
  return t;
}

const Folder& folder(int number) {
  // Airport 3 is at index 2; 0 or 7 falls back to index 0.
  return table().folders[has(number) ? number - 1 : 0];
}

}  // namespace

bool has(int number) {
  return number >= 1 && number <= 6;
}

const AirportRecord& record(int number) {
  return folder(number).record;
}

std::unique_ptr<AirportHook> makeHook(int number, AirportShift& shift) {
  return folder(number).makeHook(shift);
}

const RouteRegistry& routes() {
  return table().routes;
}

}  // namespace airports
