// Which aircraft a runway, helipad or float base takes, by the kind in the type's row: the
// Apache is the one helicopter, the float plane the one float plane, and the Heli picture,
// which no airport flies, is judged as a plane.
#include <gtest/gtest.h>

#include "flightPlans/AirportRecord.h"
#include "general/AircraftType.h"

namespace {

using airports::Takers;

struct Row {
  const AircraftType* type;
  bool every, notHelicopter, notHelicopterOrFloat, helicopterOnly, floatOnly;
};

const Row kRows[] = {
    {&AircraftType::B737, true, true, true, false, false},
    {&AircraftType::A380, true, true, true, false, false},
    {&AircraftType::Tomcat, true, true, true, false, false},
    {&AircraftType::SpaceShuttle, true, true, true, false, false},
    {&AircraftType::Heli, true, true, true, false, false},
    {&AircraftType::Apache, true, false, false, true, false},
    {&AircraftType::Float, true, true, false, false, true},
};

TEST(Takers, FollowTheKindOfTheTypeRow) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.type->name);
    EXPECT_EQ(airports::takes(Takers::Every, *r.type), r.every);
    EXPECT_EQ(airports::takes(Takers::NotHelicopter, *r.type), r.notHelicopter);
    EXPECT_EQ(airports::takes(Takers::NotHelicopterOrFloat, *r.type), r.notHelicopterOrFloat);
    EXPECT_EQ(airports::takes(Takers::HelicopterOnly, *r.type), r.helicopterOnly);
    EXPECT_EQ(airports::takes(Takers::FloatOnly, *r.type), r.floatOnly);
  }
}

}  // namespace
