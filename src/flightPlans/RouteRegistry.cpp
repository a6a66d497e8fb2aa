#include "flightPlans/RouteRegistry.h"

#include "flightPlans/GoAround.h"
#include "flightPlans/Hold.h"
#include "flightPlans/Route.h"
#include "flightPlans/Vectors.h"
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
#include "flightPlans/airport2/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport2/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport2/apron_departures/Apron1_departure.h"
#include "flightPlans/airport2/apron_departures/Apron2_departure.h"
#include "flightPlans/airport2/apron_departures/Apron3_departure.h"
#include "flightPlans/airport2/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport2/arrivals/Runway_03_arrival.h"
#include "flightPlans/airport2/arrivals/Runway_09_arrival.h"
#include "flightPlans/airport2/arrivals/Runway_33_arrival.h"
#include "flightPlans/airport2/departures/Helicopter_departure.h"
#include "flightPlans/airport2/departures/Runway_03_departure.h"
#include "flightPlans/airport2/departures/Runway_09_departure.h"
#include "flightPlans/airport2/departures/Runway_33_departure.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_03.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_09.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_33.h"
#include "flightPlans/airport2/runway_changes/RunwayChange_helipad_2.h"
#include "flightPlans/airport3/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport3/apron_arrivals/Apron2_arrival.h"
#include "flightPlans/airport3/apron_departures/Apron1_departure.h"
#include "flightPlans/airport3/apron_departures/Apron2_departure.h"
#include "flightPlans/airport3/apron_departures/Apron3_departure.h"
#include "flightPlans/airport3/arrivals/FloatPlane_arrival.h"
#include "flightPlans/airport3/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport3/arrivals/Runway_03_arrival_3.h"
#include "flightPlans/airport3/arrivals/Runway_27_arrival.h"
#include "flightPlans/airport3/arrivals/Runway_33_arrival_3.h"
#include "flightPlans/airport3/departures/FloatPlane_departure.h"
#include "flightPlans/airport3/departures/Helicopter_departure.h"
#include "flightPlans/airport3/departures/Runway_03_departure.h"
#include "flightPlans/airport3/departures/Runway_27_departure.h"
#include "flightPlans/airport3/departures/Runway_33_departure.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_03_3.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_27_3.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_33_3.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_floatBase.h"
#include "flightPlans/airport3/runway_changes/RunwayChange_helipad_3.h"
#include "flightPlans/airport4/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport4/apron_departures/Apron1_departure.h"
#include "flightPlans/airport4/apron_departures/Apron2_departure.h"
#include "flightPlans/airport4/arrivals/Runway_06_arrival.h"
#include "flightPlans/airport4/arrivals/Runway_10_arrival.h"
#include "flightPlans/airport4/departures/Runway_06_departure.h"
#include "flightPlans/airport4/departures/Runway_10_departure.h"
#include "flightPlans/airport4/runway_changes/RunwayChange_06_4.h"
#include "flightPlans/airport4/runway_changes/RunwayChange_10_4.h"
#include "flightPlans/airport5/Routes.h"
#include "flightPlans/airport5/arrivals/Helicopter_arrival.h"
#include "flightPlans/airport5/departures/Helicopter_departure.h"
#include "flightPlans/airport5/runway_changes/RunwayChange_28_5.h"
#include "flightPlans/airport5/runway_changes/RunwayChange_29_5.h"
#include "flightPlans/airport5/runway_changes/RunwayChange_helipad_5.h"
#include "flightPlans/airport6/apron_arrivals/Apron1_arrival.h"
#include "flightPlans/airport6/apron_departures/Apron1_departure.h"
#include "flightPlans/airport6/apron_departures/Apron2_departure.h"
#include "flightPlans/airport6/arrivals/Runway_27_arrival_6.h"
#include "flightPlans/airport6/arrivals/Runway_34_arrival.h"
#include "flightPlans/airport6/departures/Runway_27_departure.h"
#include "flightPlans/airport6/departures/Runway_34_departure.h"
#include "flightPlans/airport6/runway_changes/RunwayChange_27_6.h"
#include "flightPlans/airport6/runway_changes/RunwayChange_34_6.h"
#include "general/Aircraft.h"
#include "platform/Platform.h"

namespace {

template <class T>
RouteRegistry::Factory plain() {
  return [](Aircraft& a, const RouteArgs&) -> FlightPlan::Ptr { return std::make_shared<T>(a); };
}

// Airport 3's apron departures also take the loading time and whether it runs.
template <class T>
RouteRegistry::Factory withLoading() {
  return [](Aircraft& a, const RouteArgs& args) -> FlightPlan::Ptr {
    return std::make_shared<T>(a, args.delay.value_or(T::loadingTime), args.loadingAnimation.value_or(true));
  };
}

RouteRegistry build() {
  RouteRegistry r;
  // Plans every airport shares.
  r.add(RouteRegistry::anyAirport, "Vectors", plain<Vectors>());
  r.add(RouteRegistry::anyAirport, "GoAround", plain<GoAround>());
  r.add(RouteRegistry::anyAirport, "Hold", plain<Hold>());

  // Runway arrivals.
  r.add(1, "Runway_27L_arrival", plain<Runway_27L_arrival>());
  r.add(1, "Runway_27R_arrival", plain<Runway_27R_arrival>());
  r.add(1, "Runway_18_arrival", plain<Runway_18_arrival>());
  r.add(1, "Runway_05_arrival", plain<Runway_05_arrival>());
  r.add(2, "Runway_03_arrival", plain<Runway_03_arrival>());
  r.add(2, "Runway_09_arrival", plain<Runway_09_arrival>());
  r.add(2, "Runway_33_arrival", plain<Runway_33_arrival>());
  r.add(3, "Runway_03_arrival_3", plain<Runway_03_arrival_3>());
  r.add(3, "Runway_33_arrival_3", plain<Runway_33_arrival_3>());
  r.add(3, "Runway_27_arrival", plain<Runway_27_arrival>());
  r.add(4, "Runway_10_arrival", plain<Runway_10_arrival>());
  r.add(4, "Runway_06_arrival", plain<Runway_06_arrival>());
  r.add(6, "Runway_34_arrival", plain<Runway_34_arrival>());
  r.add(6, "Runway_27_arrival_6", plain<Runway_27_arrival_6>());

  // Apron arrivals (each airport's own).
  r.add(1, "Apron1_arrival", plain<airport1::Apron1_arrival>());
  r.add(1, "Apron2_arrival", plain<airport1::Apron2_arrival>());
  r.add(1, "Apron3_arrival", plain<airport1::Apron3_arrival>());
  r.add(2, "Apron1_arrival", plain<airport2::Apron1_arrival>());
  r.add(2, "Apron2_arrival", plain<airport2::Apron2_arrival>());
  r.add(3, "Apron1_arrival", plain<airport3::Apron1_arrival>());
  r.add(3, "Apron2_arrival", plain<airport3::Apron2_arrival>());
  r.add(4, "Apron1_arrival", plain<airport4::Apron1_arrival>());
  r.add(6, "Apron1_arrival", plain<airport6::Apron1_arrival>());

  // Apron departures.
  r.add(1, "Apron1_departure", plain<airport1::Apron1_departure>());
  r.add(1, "Apron2_departure", plain<airport1::Apron2_departure>());
  r.add(1, "Apron3_departure", plain<airport1::Apron3_departure>());
  r.add(2, "Apron1_departure", plain<airport2::Apron1_departure>());
  r.add(2, "Apron2_departure", plain<airport2::Apron2_departure>());
  r.add(2, "Apron3_departure", plain<airport2::Apron3_departure>());
  r.add(3, "Apron1_departure", withLoading<airport3::Apron1_departure>());
  r.add(3, "Apron2_departure", withLoading<airport3::Apron2_departure>());
  r.add(3, "Apron3_departure", withLoading<airport3::Apron3_departure>());
  r.add(4, "Apron1_departure", plain<airport4::Apron1_departure>());
  r.add(4, "Apron2_departure", plain<airport4::Apron2_departure>());
  r.add(6, "Apron1_departure", plain<airport6::Apron1_departure>());
  r.add(6, "Apron2_departure", plain<airport6::Apron2_departure>());

  // Runway departures.
  r.add(1, "Runway_18_departure", plain<airport1::Runway_18_departure>());
  r.add(1, "Runway_27L_departure", plain<airport1::Runway_27L_departure>());
  r.add(2, "Runway_03_departure", plain<airport2::Runway_03_departure>());
  r.add(2, "Runway_09_departure", plain<airport2::Runway_09_departure>());
  r.add(2, "Runway_33_departure", plain<airport2::Runway_33_departure>());
  r.add(3, "Runway_27_departure", plain<airport3::Runway_27_departure>());
  r.add(3, "Runway_03_departure", plain<airport3::Runway_03_departure>());
  r.add(3, "Runway_33_departure", plain<airport3::Runway_33_departure>());
  r.add(4, "Runway_10_departure", plain<airport4::Runway_10_departure>());
  r.add(4, "Runway_06_departure", plain<airport4::Runway_06_departure>());
  r.add(6, "Runway_34_departure", plain<airport6::Runway_34_departure>());
  r.add(6, "Runway_27_departure", plain<airport6::Runway_27_departure>());
  r.add(1, "Runway_05_departure", plain<airport1::Runway_05_departure>());

  // Runway, float-base and helipad changes: the drop onto a runway or pad installs them.
  r.add(1, "RunwayChange_27L", plain<RunwayChange_27L>());
  r.add(1, "RunwayChange_27R", plain<RunwayChange_27R>());
  r.add(1, "RunwayChange_18", plain<RunwayChange_18>());
  r.add(1, "RunwayChange_05", plain<RunwayChange_05>());
  r.add(2, "RunwayChange_03", plain<RunwayChange_03>());
  r.add(2, "RunwayChange_09", plain<RunwayChange_09>());
  r.add(2, "RunwayChange_33", plain<RunwayChange_33>());
  r.add(3, "RunwayChange_03_3", plain<RunwayChange_03_3>());
  r.add(3, "RunwayChange_27_3", plain<RunwayChange_27_3>());
  r.add(3, "RunwayChange_33_3", plain<RunwayChange_33_3>());
  r.add(3, "RunwayChange_floatBase", plain<RunwayChange_floatBase>());
  r.add(4, "RunwayChange_10_4", plain<RunwayChange_10_4>());
  r.add(4, "RunwayChange_06_4", plain<RunwayChange_06_4>());
  r.add(5, "RunwayChange_28_5", plain<RunwayChange_28_5>());
  r.add(5, "RunwayChange_29_5", plain<RunwayChange_29_5>());
  r.add(6, "RunwayChange_34_6", plain<RunwayChange_34_6>());
  r.add(6, "RunwayChange_27_6", plain<RunwayChange_27_6>());
  r.add(1, "RunwayChange_helipad", plain<RunwayChange_helipad>());
  r.add(2, "RunwayChange_helipad_2", plain<RunwayChange_helipad_2>());
  r.add(3, "RunwayChange_helipad_3", plain<RunwayChange_helipad_3>());
  r.add(5, "RunwayChange_helipad_5", plain<RunwayChange_helipad_5>());

  // Helicopters and float planes.
  r.add(1, "Helicopter_arrival", plain<airport1::Helicopter_arrival>());
  r.add(1, "Helicopter_departure", plain<airport1::Helicopter_departure>());
  r.add(2, "Helicopter_arrival", plain<airport2::Helicopter_arrival>());
  r.add(2, "Helicopter_departure", plain<airport2::Helicopter_departure>());
  r.add(3, "Helicopter_arrival", plain<airport3::Helicopter_arrival>());
  r.add(3, "Helicopter_departure", plain<airport3::Helicopter_departure>());
  r.add(5, "Helicopter_arrival", plain<airport5::Helicopter_arrival>());
  r.add(5, "Helicopter_departure", plain<airport5::Helicopter_departure>());
  r.add(3, "FloatPlane_arrival", plain<airport3::FloatPlane_arrival>());
  r.add(3, "FloatPlane_departure", plain<airport3::FloatPlane_departure>());

  // Airport 5's carrier routes.
  airport5::registerRoutes(r);
  return r;
}

}  // namespace

const RouteRegistry& RouteRegistry::instance() {
  static const RouteRegistry registry = build();
  return registry;
}

void RouteRegistry::add(int airport, std::string name, Factory factory, bool isStandIn) {
  for (auto& e : entries_) {
    if (e.airport == airport && e.name == name) {
      e.factory = std::move(factory);
      e.standIn = isStandIn;
      return;
    }
  }
  entries_.push_back(Entry{airport, std::move(name), std::move(factory), isStandIn});
}

const RouteRegistry::Entry* RouteRegistry::find(int airport, const std::string& name) const {
  for (auto& e : entries_)
    if (e.airport == airport && e.name == name) return &e;
  for (auto& e : entries_)
    if (e.airport == anyAirport && e.name == name) return &e;
  return nullptr;
}

FlightPlan::Ptr RouteRegistry::create(int airport, const std::string& name, Aircraft& aircraft,
                                      const RouteArgs& args) const {
  const Entry* e = find(airport, name);
  if (!e) {
    aircraft.platform().log.write("route registry: no route \"" + name + "\" at airport " +
                                  std::to_string(airport) + " (slot " + std::to_string(aircraft.arrayPos) +
                                  ")");
    return nullptr;
  }
  return e->factory(aircraft, args);
}

FlightPlan::Ptr createRoute(const std::string& name, Aircraft& aircraft, int airport, const RouteArgs& args) {
  if (airport == 0) airport = aircraft.airportNumber();
  return RouteRegistry::instance().create(airport, name, aircraft, args);
}
