// The airport records registered by the six folders: each knows its number, every runway's
// change route and every aborted take-off's route is a route of that airport, gates are
// listed once, and a number outside 1 to 6 reads airport 1's record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flightPlans/Airports.h"

TEST(AirportRecords, EachFolderRegistersARecordWhoseRoutesItAlsoRegisters) {
  const RouteRegistry& routes = RouteRegistry::instance();
  for (int n = 1; n <= 6; ++n) {
    const airports::AirportRecord& r = airports::record(n);
    EXPECT_EQ(r.number, n);
    EXPECT_FALSE(r.runways.empty()) << n;
    for (const airports::Runway& w : r.runways) {
      const RouteRegistry::Entry* change = routes.find(n, w.changeRoute);
      ASSERT_TRUE(change) << n << " " << w.changeRoute;
      EXPECT_EQ(change->airport, n) << w.changeRoute;
      if (*w.abortRoute) EXPECT_TRUE(routes.find(n, w.abortRoute)) << n << " " << w.abortRoute;
    }
    std::set<int> gates;
    for (const airports::Gate& g : r.gates)
      EXPECT_TRUE(gates.insert(g.number).second) << n << " gate " << g.number;
  }
}

TEST(AirportRecords, ANumberOutsideTheSixReadsAirportOne) {
  for (int n : {0, 7, -1}) {
    EXPECT_FALSE(airports::has(n));
    EXPECT_EQ(airports::record(n).number, 1) << n;
  }
  EXPECT_TRUE(airports::has(6));
}
