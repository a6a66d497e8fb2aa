#pragma once
// The apron arrival family: from the end of a runway arrival to a parking stand. The route
// asks the apron's gate registry for a gate (or waits in the apron's slot for one), turns
// into the gate's lane with a pause for the turn in place, and at the stand hands the
// aircraft, refuelled and "loading", to the apron departure route of that stand.
//
// Each member is this engine bound to its class's static table: its apron (gate order,
// waiting slot, roll-on speed) and its rows, written with the actions below.
#include <optional>
#include <string>
#include <vector>

#include "flightPlans/Route.h"

class GroundRegistry;

class ApronArrival : public Route {
 public:
  struct Apron {
    std::vector<int> gates;  // in the order they are given
    int slot = 1;            // the ground registry's waiting slot
    Value rollOn = taxi();   // speed after a gate is given and after a turn pause
    // The gate whose lane turn lies at the gate check point itself (airport 1's aprons 1
    // and 2): taking it stops the aircraft there and turns it to `firstGateHeading`.
    std::optional<int> firstGate = std::nullopt;
    double firstGateHeading = 360;
  };

  struct Table {
    int airport;
    const char* name;
    // The rows before the apron: a static table builds its members in order, and GCC 12 at
    // -O3 falsely warns that the rows' unwinding path may destroy a vector or string built
    // before them uninitialized.
    Rows rows;
    Apron apron;
  };

  ApronArrival(Aircraft& aircraft, const Table& table);
  ApronArrival(Aircraft& aircraft, int airport, std::string name, Apron apron);

  // The gate check: the first free gate of the apron's order, or the waiting slot.
  void checkAvailableGates() override;
  // The engine's turn pause (shortened at double speed where the airport's record says
  // so); its end sets the roll-on speed.
  void pauseForTurn(double delay = 1560);
  void resumeMotionAfterTurn() override;

  const Apron& apron() const { return apron_; }
  // True once this route has put its aircraft in the waiting slot.
  bool waiting() const { return waiting_; }

  // Wakes the aircraft in the registry's waiting slot, if it is still the live aircraft that
  // this family put there, waiting for this slot's apron: its route runs the gate check again.
  static void wake(GroundRegistry& ground, int slot);

 protected:
  // ---- actions of the member tables
  static Action gateCheck();
  static Action heading(double h);
  // The lane turn: stop, assign the stand heading, start the turn pause.
  static Action turn(double standHeading);
  // The stand: fuel 100, then the apron departure route `departure` of this airport with
  // phase "loading" and speed 0 in one setter call.
  static Action stand(std::string departure);
  // The one-time taxi-in hint for a new hire.
  static Action hint();

 private:
  Apron apron_;
  bool waiting_ = false;
};
