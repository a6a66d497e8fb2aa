// Airport 6's scenarios in tools/sim/scenarios: the snow clearing chain through a pause with
// its fine, and the snowfall that comes while a chain runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sim/SimOutput.h"

namespace {

using sim_test::eventsOf;
using sim_test::has;
using sim_test::with;

const std::string notice34 =
    "openPopup \"Runway 34 snow removal in progress.  Do not use runway 34!\" supervisor_neutral";
const std::string open34 = "openPopup \"Runway 34 has been cleared and is now open.\" supervisor_neutral";
const std::string notice27 =
    "openPopup \"Runway 27 snow removal in progress.  Do not use runway 27!\" supervisor_neutral";
const std::string bothOpen =
    "openPopup \"\\nBoth runways have been cleared, and are open once again.\" supervisor_neutral";

TEST(CareerScenarios, Airport6sClearingChainRunsThroughAPauseAndFinesALandingOnThePloughedRunway) {
  auto e = eventsOf("airport6_clearing");
  // The snowfall at 2 s (frame 47); the chain's steps 30, 50, 120, 145 and 215 s later.
  EXPECT_TRUE(has(e, "# frame 47: prop add overlay34"));
  EXPECT_TRUE(has(e, "# frame 47: prop add overlay27"));
  EXPECT_TRUE(has(e, "# frame 767: " + notice34));
  EXPECT_TRUE(has(e, "# frame 1247: prop play overlay34"));
  EXPECT_TRUE(has(e, "# frame 2927: prop remove overlay34"));
  EXPECT_TRUE(has(e, "# frame 2927: " + open34));
  EXPECT_TRUE(has(e, "# frame 2927: " + notice27));
  EXPECT_TRUE(has(e, "# frame 3527: prop play overlay27"));
  EXPECT_TRUE(has(e, "# frame 5207: prop remove overlay27"));
  EXPECT_TRUE(has(e, "# frame 5207: " + bothOpen));
  // The arrival held by the pause lands on runway 34 while it is closed: popup and fine.
  auto fines = with(e, "Do not use runway 34!!");
  ASSERT_EQ(fines.size(), 1u);
  const int frame = std::stoi(fines[0].substr(8));
  EXPECT_GT(frame, 1247);
  EXPECT_LT(frame, 2927);
  EXPECT_TRUE(has(e, "# frame " + std::to_string(frame) + ": adjustCount adjustment -10000"));
}

TEST(CareerScenarios, Airport6sSecondSnowfallDuringAChainStartsOneNewChain) {
  auto e = eventsOf("airport6_second_snowfall");
  const std::vector<std::string> overlays = {
      "# frame 47: prop add overlay34",      "# frame 47: prop add overlay27",
      "# frame 1511: prop remove overlay34", "# frame 1511: prop remove overlay27",
      "# frame 1511: prop add overlay34",    "# frame 1511: prop add overlay27",
      "# frame 4391: prop remove overlay34", "# frame 6671: prop remove overlay27"};
  EXPECT_EQ(
      with(e, " overlay"),
      (std::vector<std::string>{overlays[0], overlays[1], "# frame 1247: prop play overlay34", overlays[2],
                                overlays[3], overlays[4], overlays[5], "# frame 2711: prop play overlay34",
                                overlays[6], "# frame 4991: prop play overlay27", overlays[7]}));
  // The first chain's steps after the second snowfall never come: one notice of each kind
  // per chain (a popup shown after a queue is reported again when it shows).
  EXPECT_TRUE(has(e, "# frame 767: " + notice34));
  EXPECT_TRUE(has(e, "# frame 2231: " + notice34));
  EXPECT_EQ(with(e, "Runway 34 has been cleared").size(), 1u);
  EXPECT_TRUE(has(e, "# frame 4391: " + open34));
  EXPECT_TRUE(has(e, "# frame 6671: " + bothOpen));
}

}  // namespace
