#pragma once
// The helicopter departure family: built on the pad, it loads for 15000 ms with the
// loading bar shown, then asks to go ("heli_request_departure", a read-back without a
// runway). Once cleared, the helicopter moves ahead along its pad heading to the lift-off
// point, where it climbs away ("heli_climb"), books the departure and is recycled when it
// leaves the world around the play field.
//
// The loading timer runs on while the game is paused and acts only while this route is
// still the aircraft's plan. Each member (airport1::Helicopter_departure, ...) is this
// route with its table.
#include <memory>
#include <optional>

#include "flightPlans/Route.h"

class HelicopterDeparture : public Route {
 public:
  static constexpr const char* panelText = "FROM HELIPAD";
  static constexpr double loadingTime = 15000;

  struct Table {
    int airport;
    const char* name;
    double liftoffX, liftoffY;  // wpt1
    double speed;               // set at lift-off
    double speedAssigned;
    std::optional<double> headingAssigned;  // absent: unchanged
    double altitudeAssigned;
    bool restackToTop;
    std::optional<double> requestHeading;  // heading and target set at the request (airport 5)
  };

  HelicopterDeparture(Aircraft& aircraft, const Table& table);

  // The end of the loading time.
  void requestTaxi();
  // The request of a helicopter or float plane: phase "heli_request_departure" (with the
  // heading set at once when given), a full tank, the whole bonus, and the read-back
  // without a runway ("ready_for_departure").
  static void requestToGo(Aircraft& aircraft, std::optional<double> heading = std::nullopt);

  const Table& table() const { return *table_; }

  double departureDelay = loadingTime;
  std::shared_ptr<platform::Timer> timer_testDelayBeforeDeparture;

 private:
  const Table* table_;
};
