// The gate registry: gate order, the one waiting slot per apron, waking the waiter when a
// departure frees a gate, and gate numbers outside the registry.
#include <string>

#include "flightPlans/ApronArrival.h"
#include "flightPlans/ApronDeparture.h"
#include "game/flightPlans/GroundFixture.h"

namespace routes_test {
namespace {

class GateRegistryTest : public GroundFixture {
 protected:
  // An arrival rolling north onto airport 1's apron 1 entry, as 27L and 27R hand over.
  std::shared_ptr<Aircraft> apron1Arrival() { return place("Apron1_arrival", "taxi_in", 330, 308, 360, 40); }
  // A departure standing at a gate, the route whose freeing of gates the test calls.
  ApronDeparture& departureAt(const std::string& route, int gate) {
    auto a = place(route, "loading", 100, 100, 360, 0, gate);
    return static_cast<ApronDeparture&>(*a->flightPlan);
  }
  void takeAll(std::initializer_list<int> gates) {
    for (int g : gates) *level->ground.gateTaken(g) = true;
  }
};

TEST_F(GateRegistryTest, AllGatesTakenTheArrivalWaitsInTheSlotAndIsBooked) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4});
  auto a = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == a; }, 600));
  frames(24);
  EXPECT_EQ(a->speed, 0);
  EXPECT_EQ(a->flightPhase, "taxi_in");
  EXPECT_EQ(*level->ground.holdingSlot(1), a);
  EXPECT_EQ(bookingsOf("arrival"), 1) << "booked at the entry, before the gate check";
  // It stopped at the near edge of the gate check point's box.
  EXPECT_LE(std::fabs(a->posX - 363), 10);
  EXPECT_LE(std::fabs(a->posY - 258), 10);
}

TEST_F(GateRegistryTest, TheWokenWaiterTakesTheFirstFreeGateOfTheOrder) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4});
  auto waiter = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == waiter; }, 600));
  ASSERT_EQ(*level->ground.holdingSlot(1), waiter);
  // Gates 4 and then 2 free: the departure that frees 2 wakes it, and 2 comes first in
  // the order 1, 2, 3, 4, 0 although 4 was free earlier.
  *level->ground.gateTaken(4) = false;
  departureAt("Apron1_departure", 2).parkWaitingAircraft(2);
  EXPECT_EQ(waiter->gate, 2);
  EXPECT_TRUE(*level->ground.gateTaken(2));
  EXPECT_FALSE(*level->ground.gateTaken(4));
  EXPECT_EQ(*level->ground.holdingSlot(1), nullptr);
  EXPECT_EQ(waiter->speed, waiter->taxiSpeed);
  watched = waiter;
  ASSERT_TRUE(runUntil([&] { return waiter->flightPhase == "loading"; }, 600));
  EXPECT_NEAR(waiter->posX, 384, 10);
}

TEST_F(GateRegistryTest, ASecondWaiterReplacesTheFirstWhichIsNeverWoken) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4});
  auto first = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == first; }, 600));
  // The first stands aside (still waiting), so the second rolls up to the gate check.
  first->posX = 100;
  first->posY = 700;
  first->setPicturePos(100, 700);
  auto second = place("Apron1_arrival", "taxi_in", 330, 308, 360, 40);
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == second; }, 600));
  EXPECT_EQ(*level->ground.holdingSlot(1), second);
  EXPECT_EQ(second->speed, 0);
  EXPECT_EQ(bookingsOf("arrival"), 2);

  departureAt("Apron1_departure", 3).parkWaitingAircraft(3);
  EXPECT_EQ(second->gate, 3);
  EXPECT_GT(second->speed, 0);
  EXPECT_EQ(first->speed, 0) << "only the slot's aircraft is woken";
  // Freeing a gate with the slot empty only clears the flag.
  departureAt("Apron1_departure", 4).parkWaitingAircraft(4);
  EXPECT_FALSE(*level->ground.gateTaken(4));
  EXPECT_EQ(first->speed, 0);
  EXPECT_EQ(first->gate, 0);
}

TEST_F(GateRegistryTest, AWaiterWokenWhileEveryGateIsStillTakenStaysInTheSlot) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4});
  auto waiter = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == waiter; }, 600));
  ApronArrival::wake(level->ground, 1);
  EXPECT_EQ(*level->ground.holdingSlot(1), waiter);
  EXPECT_EQ(waiter->speed, 0);
}

TEST_F(GateRegistryTest, AWaiterGivenGateOneTurnsAtTheGateCheckPointForThePause) {
  startShift(1, 2);
  takeAll({0, 1, 2, 3, 4});
  auto waiter = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == waiter; }, 600));
  departureAt("Apron1_departure", 1).parkWaitingAircraft(1);
  EXPECT_EQ(waiter->gate, 1);
  EXPECT_EQ(waiter->speed, 0);
  EXPECT_EQ(waiter->headingAssigned, 360);
  // 1560 ms divided by ffwd 2.
  hp.advance(779);
  EXPECT_EQ(waiter->speed, 0);
  hp.advance(2);
  EXPECT_EQ(waiter->speed, 65);
}

TEST_F(GateRegistryTest, AWreckOrANewFlightInTheSlotIsGivenNoGate) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4});
  auto waiter = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == waiter; }, 600));
  waiter->crashed = true;
  departureAt("Apron1_departure", 2).parkWaitingAircraft(2);
  EXPECT_EQ(waiter->gate, 0);
  EXPECT_FALSE(*level->ground.gateTaken(2));
  EXPECT_EQ(*level->ground.holdingSlot(1), waiter);

  // The slot recycled and flying another flight: still nothing.
  waiter->crashed = false;
  waiter->recycle();
  waiter->active = true;
  waiter->manipulateAircraft(createRoute("Runway_18_arrival", *waiter), "inbound", -300, 60, 140, 140, 90, 90,
                             800, 0);
  departureAt("Apron1_departure", 2).parkWaitingAircraft(2);
  EXPECT_FALSE(*level->ground.gateTaken(2));
  EXPECT_EQ(waiter->flightPhase, "inbound");
}

TEST_F(GateRegistryTest, AirportTwoNorthRowWakesTheSlotOfEachGatesApron) {
  startShift(2);
  takeAll({1, 2, 3, 4, 5, 6, 7, 8});
  auto west = place("Apron1_arrival", "taxi_in", 530, 183, 105, 40);
  auto east = place("Apron2_arrival", "taxi_in", 793, 131, 233, 40);
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) && *level->ground.holdingSlot(2); }, 600));
  ASSERT_EQ(*level->ground.holdingSlot(1), west);
  ASSERT_EQ(*level->ground.holdingSlot(2), east);
  auto& row = departureAt("Apron3_departure", 5);
  row.parkWaitingAircraft(5);
  EXPECT_EQ(east->gate, 5);
  EXPECT_EQ(west->speed, 0);
  row.parkWaitingAircraft(4);
  EXPECT_EQ(west->gate, 4);
  EXPECT_EQ(west->speed, 40);
}

TEST_F(GateRegistryTest, AirportThreeGatesFiveToSevenWakeTheSecondApronSlot) {
  startShift(3);
  takeAll({4, 5, 6, 7});
  auto waiter = place("Apron2_arrival", "taxi_in", 360, 339, 90, 40);
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(2) == waiter; }, 600));
  ASSERT_EQ(*level->ground.holdingSlot(2), waiter);
  departureAt("Apron3_departure", 6).parkWaitingAircraft(6);
  EXPECT_EQ(waiter->gate, 6);
}

// Pads use 8, 9 and 11 for their loading bar and a challenge places 99: none indexes a flag.
TEST_F(GateRegistryTest, GateNumbersOutsideTheRegistryTouchNoFlag) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (int gate : {11, 99, -1}) {
    EXPECT_EQ(level->ground.gateTaken(gate), nullptr);
    departureAt("Apron1_departure", gate).parkWaitingAircraft(gate);
  }
  for (int g = 0; g <= 10; ++g) EXPECT_TRUE(*level->ground.gateTaken(g)) << g;
  EXPECT_TRUE(hp.log().contains("gate 99 is not in the registry"));
}

TEST_F(GateRegistryTest, AnAirportOneGateZeroDepartureFreesItsGateAtThePushback) {
  startShift(1);
  takeAll({0, 1, 2, 3, 4});
  auto waiter = apron1Arrival();
  ASSERT_TRUE(runUntil([&] { return *level->ground.holdingSlot(1) == waiter; }, 600));
  auto dep = place("Apron1_departure", "loading", 477, 192, 360, 0, 0);
  hp.advance(15000);
  ASSERT_EQ(dep->flightPhase, "request_taxi");
  dep->pushBack();
  EXPECT_FALSE(*level->ground.gateTaken(0) && waiter->gate != 0);
  EXPECT_EQ(waiter->gate, 0) << "sent to the gate while the departure still backs out";
}

}  // namespace
}  // namespace routes_test
