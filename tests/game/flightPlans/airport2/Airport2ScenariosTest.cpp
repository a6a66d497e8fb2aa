// Airport 2's scenarios in tools/sim/scenarios: the A380 and the Concorde come as guests,
// the Concorde with its award.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/SimOutput.h"

namespace {

using sim_test::eventsOf;
using sim_test::has;
using sim_test::with;

TEST(CareerScenarios, Airport2sA380ComesAtFiveMovementsAndTheConcordeAt130WithItsAward) {
  auto e = eventsOf("airport2_guests");
  EXPECT_TRUE(has(e,
                  "# frame 119: openPopup \"A new Airbus A380 service will be commencing very soon!\" "
                  "supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 119: spawn slot 2 Runway_03_arrival A380_white"));
  EXPECT_TRUE(has(
      e, "# frame 215: openPopup \"Expect to see the Concorde fly in here very soon!\" supervisor_happy"));
  EXPECT_TRUE(has(e, "# frame 215: spawn slot 3 Runway_03_arrival Concorde"));
  EXPECT_EQ(with(e, "achievements"), std::vector<std::string>{"# frame 215: achievements concorde"});
}

}  // namespace
