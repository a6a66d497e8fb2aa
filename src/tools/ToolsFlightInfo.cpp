// Tools::setFlightInfo: the callsign, the place shown as origin or destination and the
// passenger count, drawn for the aircraft's type.
#include <cmath>
#include <string>
#include <vector>

#include "general/Aircraft.h"
#include "platform/Platform.h"
#include "tools/Tools.h"

namespace {

const std::vector<std::string> kLongHaul = {"Narita", "London",    "Frankfurt", "Madrid",
                                            "Paris",  "Hong Kong", "Beijing",   "Dubai"};
const std::vector<std::string> kDomestic = {"Denver",   "Atlanta",  "Chicago",   "Los Angeles",
                                            "Dallas",   "New York", "Vancouver", "Calgary",
                                            "Edmonton", "Toronto",  "Montreal"};
const std::vector<std::string> kRegional = {"Denver",    "Atlanta",  "Chicago",  "Los Angeles",
                                            "Dallas",    "New York", "Seattle",  "Spokane",
                                            "Las Vegas", "Detroit",  "St. Louis"};
const std::vector<std::string> kSupersonic = {"London", "Paris", "Frankfurt", "New York"};
const std::vector<std::string> kHeliPlaces = {"Hillbilly Hill", "City Tour", "Oil Rig", "Rescue"};
const std::vector<std::string> kFloatPlaces = {"Duck Lagoon", "Trout Lake", "Loon Bay", "Fish Cove"};

}  // namespace

// The sum is rounded up as a whole: adding 100 first can absorb a product a hair above a
// whole number, which rounding the product alone would lift to the next number.
int Tools::flightNumberFrom(double r) {
  return static_cast<int>(std::ceil(r * 899 + 100));
}

void Tools::setFlightInfo(Aircraft& aircraft) {
  platform::Random& random = aircraft.platform().random;
  const std::string& t = aircraft.type;
  // Types that carry no flight information keep the slot's previous flight's.
  if (t == "C17" || t == "A380" || t == "Heli") return;
  if (t != "B747" && t != "B777" && t != "B737" && t != "LR35" && t != "DH8" && t != "Concorde" &&
      t != "Apache" && t != "Float" && t != "Viking" && t != "Tomcat" && t != "SpaceShuttle" &&
      t != "Hawkeye")
    return;

  int number = flightNumberFrom(random.next());
  auto pick = [](const std::vector<std::string>& list, int drawn) { return list[drawn - 1]; };

  std::string code;
  if (t == "B747" || t == "B777") {
    static const char* codes[] = {"BGT", "BGT", "STB", "SLJ"};
    code = codes[draw(random, 4) - 1];
    aircraft.airport = pick(kLongHaul, draw(random, 8));
    aircraft.passengers = 200 + draw(random, 150);
  } else if (t == "B737") {
    code = draw(random, 8) <= 4 ? "STB" : "SLJ";
    aircraft.airport = pick(kDomestic, draw(random, 11));
    aircraft.passengers = 80 + draw(random, 50);
  } else if (t == "LR35") {
    code = draw(random, 8) <= 4 ? "SLJ" : "BLS";
    aircraft.airport = pick(kDomestic, draw(random, 11));
    aircraft.passengers = 4 + draw(random, 10);
  } else if (t == "DH8") {
    code = draw(random, 8) <= 4 ? "BLS" : "BJT";
    aircraft.airport = pick(kRegional, draw(random, 11));
    aircraft.passengers = 25 + draw(random, 25);
  } else if (t == "Concorde") {
    code = "STB";
    aircraft.airport = pick(kSupersonic, draw(random, 4));
    aircraft.passengers = 50 + draw(random, 30);
  } else if (t == "Apache" || t == "Float") {
    // The place follows the draw made for the airline code.
    code = "BJT";
    aircraft.airport = pick(t == "Apache" ? kHeliPlaces : kFloatPlaces, draw(random, 4));
    aircraft.passengers = 2 + draw(random, t == "Apache" ? 2 : 4);
  } else {
    code = t == "Viking" ? "CGR" : t == "Tomcat" ? "VPR" : t == "SpaceShuttle" ? "VDO" : "BAM";
    aircraft.airport = "Top Secret";
    aircraft.passengers = 1;
  }
  aircraft.callsign = code + std::to_string(number);
}
