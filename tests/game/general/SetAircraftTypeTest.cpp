// The livery table at normal and double speed, the Tomcat's exceptions, and the flight
// information drawn for each type.
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/flightPlans/RouteFixture.h"
#include "general/AircraftType.h"
#include "general/Livery.h"
#include "general/SetAircraftType.h"
#include "platform/core/Random.h"
#include "platform/display/Clip.h"

namespace flightplans_test {
namespace {

// Expected state of a slot after setAircraftType at normal speed outside airport 5. The picture is
// the asset's name and may differ from the livery's key: the blue and green float planes also use
// FloatPlane_red. The shadow is the frame its clip must show. The double speed test derives its
// numbers from the same rows.
struct LiveryRow {
  const Livery* livery;
  const char* picture;
  const char* type;
  int shadow;
  double arrival, departure, rotation, acceleration, deceleration, climbRate;
};

// The values after a recycle (acceleration 0.2, deceleration 0.25, climb rate 1000) stand
// where the table writes nothing.
const LiveryRow kRows[] = {
    {&Livery::B777, "B777", "B777", 1, 160, 160, 140, 0.2, 0.25, 1000},
    {&Livery::C17, "C17", "C17", 1, 150, 160, 140, 0.2, 0.25, 1000},
    {&Livery::B737_red, "B737_red", "B737", 1, 140, 160, 140, 0.2, 0.25, 1000},
    {&Livery::B737_blue, "B737_blue", "B737", 1, 140, 160, 140, 0.2, 0.25, 1000},
    {&Livery::B737_white, "B737_white", "B737", 1, 140, 160, 140, 0.2, 0.25, 1000},
    {&Livery::B747_red, "B747_red", "B747", 1, 150, 160, 140, 0.2, 0.25, 1000},
    {&Livery::B747_blue, "B747_blue", "B747", 1, 150, 160, 140, 0.2, 0.25, 1000},
    {&Livery::B747_white, "B747_white", "B747", 1, 150, 160, 140, 0.2, 0.25, 1000},
    {&Livery::LR35_red, "LR35_red", "LR35", 3, 120, 130, 110, 0.2, 0.25, 1000},
    {&Livery::LR35_white, "LR35_white", "LR35", 3, 120, 130, 110, 0.2, 0.25, 1000},
    {&Livery::LR35_blue, "LR35_blue", "LR35", 3, 120, 130, 110, 0.2, 0.25, 1000},
    {&Livery::Heli_red, "Heli_red", "Heli", 4, 70, 70, 10, 0.2, 0.25, 1000},
    {&Livery::Concorde, "Concorde", "Concorde", 2, 180, 600, 140, 0.4, 0.3, 1000},
    {&Livery::Apache, "Apache", "Apache", 2, 140, 140, 10, 2, 4, 1000},
    {&Livery::Hawkeye, "Hawkeye", "Hawkeye", 2, 250, 600, 150, 4, 3, 3000},
    {&Livery::Tomcat, "Tomcat", "Tomcat", 2, 190, 600, 200, 2, 0.25, 3000},  // outside airport 5
    {&Livery::Viking, "Viking", "Viking", 2, 250, 600, 150, 4, 3, 3000},
    {&Livery::DH8_blue, "DH8_blue", "DH8", 2, 120, 140, 100, 0.2, 0.25, 1000},
    {&Livery::DH8_red, "DH8_red", "DH8", 2, 120, 140, 100, 0.2, 0.25, 1000},
    {&Livery::DH8_white, "DH8_white", "DH8", 2, 120, 140, 100, 0.2, 0.25, 1000},
    {&Livery::SpaceShuttle, "SpaceShuttle", "SpaceShuttle", 2, 220, 2000, 400, 7, 0.5, 1000},
    {&Livery::FloatPlane_red, "FloatPlane_red", "Float", 4, 90, 80, 60, 0.2, 0.25, 1000},
    {&Livery::FloatPlane_blue, "FloatPlane_red", "Float", 4, 90, 80, 60, 0.2, 0.25, 1000},
    {&Livery::FloatPlane_green, "FloatPlane_red", "Float", 4, 90, 80, 60, 0.2, 0.25, 1000},
    {&Livery::A380_green, "A380_green", "A380", 1, 160, 160, 140, 0.2, 0.25, 1000},
    {&Livery::A380_white, "A380_white", "A380", 1, 160, 160, 140, 0.2, 0.25, 1000},
    {&Livery::A380_yellow, "A380_yellow", "A380", 1, 160, 160, 140, 0.2, 0.25, 1000},
};

// Each test makes a slot with makeSlot, then calls activate before every setAircraftType, so that
// a flight starts from recycled values and not from what the previous livery wrote.
class SetAircraftTypeTest : public RouteFixture {
 protected:
  // Registers the picture of every row up front, because setAircraftType builds the body from the
  // asset of that name.
  SetAircraftTypeTest() {
    for (const auto& row : kRows) addAsset(row.picture, 74);
  }
  // A fresh flight of the slot: recycled, then active with a spawn's speed.
  void activate() {
    // Must come first: the table writes acceleration, deceleration and climb rate only for some
    // types. Without the recycle, the Apache's 2 and 4 would still stand when a following livery
    // expects 0.2 and 0.25.
    a->recycle();
    a->active = true;
    // The two 140s are the spawn's speeds. At airport 5 they must still be there after the livery
    // is set; elsewhere the arrival speed replaces them.
    a->manipulateAircraft(nullptr, "inbound", -300, 60, 140, 140, 90, 90, 800, 0);
  }
};

TEST_F(SetAircraftTypeTest, EveryKeyAtNormalSpeed) {
  makeSlot(1);
  // A livery added to the game without a row here fails at this line, so the loop below cannot
  // pass while leaving one out.
  ASSERT_EQ(Livery::all().size(), std::size(kRows));
  for (const auto& row : kRows) {
    activate();
    a->setAircraftType(*row.livery);
    EXPECT_STREQ(a->type->name, row.type) << row.livery->key;
    ASSERT_TRUE(a->body) << row.livery->key;
    EXPECT_EQ(a->body->asset().name, row.picture) << row.livery->key;
    ASSERT_TRUE(a->shadow) << row.livery->key;
    EXPECT_EQ(a->shadow->currentFrame(), row.shadow) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->arrivalSpeed, row.arrival) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->departureSpeed, row.departure) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->rotationSpeed, row.rotation) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->acceleration, row.acceleration) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->deceleration, row.deceleration) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->climbRate, row.climbRate) << row.livery->key;
    // Taxi speed has no column because it is the same 40 for every livery at normal speed.
    EXPECT_DOUBLE_EQ(a->taxiSpeed, 40) << row.livery->key;
    // Outside airport 5 the slot takes its arrival speed.
    EXPECT_DOUBLE_EQ(a->speed, row.arrival) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->speedAssigned, row.arrival) << row.livery->key;
    // Hidden until the route's entry point; the picture above the shadow, on frame 1.
    EXPECT_FALSE(a->body->visible) << row.livery->key;
    EXPECT_FALSE(a->shadow->visible) << row.livery->key;
    EXPECT_EQ(a->body->currentFrame(), 1) << row.livery->key;
    EXPECT_FALSE(a->body->mouseEnabled) << row.livery->key;
    EXPECT_FALSE(a->shadow->mouseEnabled) << row.livery->key;
    EXPECT_LT(a->getChildIndex(a->shadow.get()), a->getChildIndex(a->body.get())) << row.livery->key;
  }
}

// Expects twice the row's three speeds, acceleration and deceleration: the Concorde's departure
// speed goes from 600 to 1200 and its acceleration from 0.4 to 0.8. Climb rate and the current
// speed stay at the row's value, and taxi speed stops at 65, short of twice 40.
TEST_F(SetAircraftTypeTest, EveryKeyAtDoubleSpeed) {
  makeSlot(1, 2);
  for (const auto& row : kRows) {
    activate();
    a->setAircraftType(*row.livery);
    EXPECT_DOUBLE_EQ(a->arrivalSpeed, 2 * row.arrival) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->departureSpeed, 2 * row.departure) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->rotationSpeed, 2 * row.rotation) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->acceleration, 2 * row.acceleration) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->deceleration, 2 * row.deceleration) << row.livery->key;
    EXPECT_DOUBLE_EQ(a->climbRate, row.climbRate) << row.livery->key;  // not scaled
    EXPECT_DOUBLE_EQ(a->taxiSpeed, 65) << row.livery->key;             // capped, never reset
    // The setter ran with the value before the scaling.
    EXPECT_DOUBLE_EQ(a->speed, row.arrival) << row.livery->key;
    // The slot therefore starts slower than its own arrivalSpeed: a B777 has 160 here while
    // arrivalSpeed is already 320. Scaling before the setter ran would make both 320.
    EXPECT_DOUBLE_EQ(a->speedAssigned, row.arrival) << row.livery->key;
  }
}

// Spells the results out for one livery, so the doubling is also checked against plain numbers
// that do not depend on kRows.
TEST_F(SetAircraftTypeTest, B737AtDoubleSpeed) {
  makeSlot(1, 2);
  activate();
  a->setAircraftType(Livery::B737_red);
  EXPECT_DOUBLE_EQ(a->arrivalSpeed, 280);
  EXPECT_DOUBLE_EQ(a->departureSpeed, 320);
  EXPECT_DOUBLE_EQ(a->rotationSpeed, 280);
  EXPECT_DOUBLE_EQ(a->acceleration, 0.4);
  EXPECT_DOUBLE_EQ(a->deceleration, 0.5);
  EXPECT_DOUBLE_EQ(a->taxiSpeed, 65);
  EXPECT_DOUBLE_EQ(a->climbRate, 1000);
  EXPECT_DOUBLE_EQ(a->speed, 140);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 140);
}

// The Tomcat is the one livery here whose figures depend on the airport. At airport 4 it must
// match its row in kRows; at airport 5 it takes the speeds, acceleration and deceleration that the
// Hawkeye and Viking rows list.
TEST_F(SetAircraftTypeTest, TomcatAtAirport4AndAtAirport5) {
  makeSlot(4);
  activate();
  a->setAircraftType(Livery::Tomcat);
  EXPECT_DOUBLE_EQ(a->arrivalSpeed, 190);
  EXPECT_DOUBLE_EQ(a->departureSpeed, 600);
  EXPECT_DOUBLE_EQ(a->rotationSpeed, 200);
  EXPECT_DOUBLE_EQ(a->acceleration, 2);
  EXPECT_DOUBLE_EQ(a->deceleration, 0.25);
  EXPECT_DOUBLE_EQ(a->climbRate, 3000);
  EXPECT_DOUBLE_EQ(a->speed, 190);

  // Makes a new slot for the other airport, so nothing measured at airport 4 carries over.
  makeSlot(5);
  activate();
  a->setAircraftType(Livery::Tomcat);
  EXPECT_DOUBLE_EQ(a->arrivalSpeed, 250);
  EXPECT_DOUBLE_EQ(a->departureSpeed, 600);
  EXPECT_DOUBLE_EQ(a->rotationSpeed, 150);
  EXPECT_DOUBLE_EQ(a->acceleration, 4);
  EXPECT_DOUBLE_EQ(a->deceleration, 3);
  // The spawn's speed stands at airport 5, for every key.
  EXPECT_DOUBLE_EQ(a->speed, 140);
  EXPECT_DOUBLE_EQ(a->speedAssigned, 140);
  // Shows that keeping the spawn's speed belongs to the airport and not to the Tomcat: the
  // Hawkeye's arrival speed is 250, yet the slot stays at 140.
  activate();
  a->setAircraftType(Livery::Hawkeye);
  EXPECT_DOUBLE_EQ(a->speed, 140);
}

// The game names liveries by member; a key read at an edge (a scenario's "type") finds its
// row, and a key outside the table none.
TEST(LiveryKeys, EachKeyFindsItsOwnRowAndAKeyOutsideTheTableNone) {
  // Compares addresses, not names, so two rows sharing a key would fail as well: find can return
  // only one of them.
  for (const Livery* livery : Livery::all()) EXPECT_EQ(Livery::find(livery->key), livery) << livery->key;
  EXPECT_EQ(Livery::find("DH8_red"), &Livery::DH8_red);
  // The match has to be exact: an unknown colour, a lower-case b737_red and the bare type DH8 all
  // find no row.
  for (const char* key : {"B787_purple", "DH8_purple", "", "b737_red", "DH8"})
    EXPECT_EQ(Livery::find(key), nullptr) << key;
}

TEST_F(SetAircraftTypeTest, NewPictureAndShadowReplaceTheOldOnes) {
  makeSlot(1);
  activate();
  a->setAircraftType(Livery::B747_white);
  // Holding the old pair keeps both objects alive after the change. Their parents can then be
  // checked, and a new object cannot land at an old address and look like the same one.
  auto oldBody = a->body;
  auto oldShadow = a->shadow;
  activate();
  a->setAircraftType(Livery::B777);
  EXPECT_NE(a->body, oldBody);
  EXPECT_NE(a->shadow, oldShadow);
  EXPECT_EQ(oldShadow->parent(), nullptr);
  EXPECT_EQ(oldBody->parent(), nullptr);
  EXPECT_EQ(a->body->parent(), a.get());
  EXPECT_EQ(a->shadow->parent(), a.get());
}

// ---- flight information

TEST_F(SetAircraftTypeTest, FlightInformationFollowsTheDrawsInOrder) {
  makeSlot(1);
  // What one livery may draw. The lists are indexed by the draw, so their order and repeats
  // matter: with BGT in the first two of four places, draws 1 and 2 both give BGT, and half of the
  // flights carry it.
  struct Expect {
    const Livery* livery;
    std::vector<std::string> codes;  // by code draw (empty: a fixed code)
    std::string fixedCode;
    std::vector<std::string> places;  // by place draw (empty: fixed place)
    std::string fixedPlace;
    double passengerBase;
    int passengerDraw;  // 0: a fixed count of 1
    // True where a single draw of four picks the place while the code stays fixed; no separate
    // place draw follows then.
    bool placeFromCodeDraw;
  };
  // Draw n picks entry n - 1 in these lists, so moving a name breaks the prediction even though
  // the set of places stays the same.
  const std::vector<std::string> longHaul = {"Narita", "London",    "Frankfurt", "Madrid",
                                             "Paris",  "Hong Kong", "Beijing",   "Dubai"};
  const std::vector<std::string> domestic = {"Denver",   "Atlanta",  "Chicago",   "Los Angeles",
                                             "Dallas",   "New York", "Vancouver", "Calgary",
                                             "Edmonton", "Toronto",  "Montreal"};
  const std::vector<std::string> regional = {"Denver",    "Atlanta",  "Chicago",  "Los Angeles",
                                             "Dallas",    "New York", "Seattle",  "Spokane",
                                             "Las Vegas", "Detroit",  "St. Louis"};
  const Expect cases[] = {
      {&Livery::B747_red, {"BGT", "BGT", "STB", "SLJ"}, "", longHaul, "", 200, 150, false},
      {&Livery::B777, {"BGT", "BGT", "STB", "SLJ"}, "", longHaul, "", 200, 150, false},
      {&Livery::B737_blue,
       {"STB", "STB", "STB", "STB", "SLJ", "SLJ", "SLJ", "SLJ"},
       "",
       domestic,
       "",
       80,
       50,
       false},
      {&Livery::LR35_white,
       {"SLJ", "SLJ", "SLJ", "SLJ", "BLS", "BLS", "BLS", "BLS"},
       "",
       domestic,
       "",
       4,
       10,
       false},
      {&Livery::DH8_white,
       {"BLS", "BLS", "BLS", "BLS", "BJT", "BJT", "BJT", "BJT"},
       "",
       regional,
       "",
       25,
       25,
       false},
      {&Livery::Concorde, {}, "STB", {"London", "Paris", "Frankfurt", "New York"}, "", 50, 30, false},
      {&Livery::Apache, {}, "BJT", {"Hillbilly Hill", "City Tour", "Oil Rig", "Rescue"}, "", 2, 2, true},
      {&Livery::FloatPlane_blue,
       {},
       "BJT",
       {"Duck Lagoon", "Trout Lake", "Loon Bay", "Fish Cove"},
       "",
       2,
       4,
       true},
      {&Livery::Viking, {}, "CGR", {}, "Top Secret", 1, 0, false},
      {&Livery::Tomcat, {}, "VPR", {}, "Top Secret", 1, 0, false},
      {&Livery::SpaceShuttle, {}, "VDO", {}, "Top Secret", 1, 0, false},
      {&Livery::Hawkeye, {}, "BAM", {}, "Top Secret", 1, 0, false},
  };
  // Turns a fraction into a draw from 1 to n: 0.3 with n = 4 gives 1.2 and rounds up to 2. A
  // fraction of exactly 0 would give 0, which is raised to 1 so that the index n - 1 stays in the
  // list.
  auto drawOf = [](platform::Random& r, int n) {
    int v = static_cast<int>(std::ceil(r.next() * n));
    return v < 1 ? 1 : v;
  };
  for (const auto& c : cases) {
    // Thirty flights for each livery compare the prediction over many different draws, not just
    // over one lucky sequence.
    for (int flight = 0; flight < 30; ++flight) {
      activate();
      // Predict from a copy of the source: the number, then code, place and passengers.
      platform::Random before = hp.platform().random;
      // The copy above is taken after activate and before this call, so r replays the very numbers
      // this call consumes. One draw more or less on either side shifts every value after it.
      a->setAircraftType(*c.livery);
      platform::Random r = before;
      // setType and the setter draw nothing; the flight information draws from here.
      int number = static_cast<int>(std::ceil(r.next() * 899 + 100));
      std::string code = c.fixedCode;
      int codeDraw = 0;
      // A code is drawn only where there is a list or where the place hangs on it. The Concorde
      // skips this step and goes straight to its place draw; the Viking draws nothing beyond the
      // flight number.
      if (!c.codes.empty() || c.placeFromCodeDraw) {
        codeDraw = drawOf(r, c.placeFromCodeDraw ? 4 : static_cast<int>(c.codes.size()));
        if (!c.codes.empty()) code = c.codes[codeDraw - 1];
      }
      std::string place = c.fixedPlace;
      if (c.placeFromCodeDraw)
        place = c.places[codeDraw - 1];
      else if (!c.places.empty())
        place = c.places[drawOf(r, static_cast<int>(c.places.size())) - 1];
      // The B747 gets 200 plus a draw of 1 to 150, so 201 to 350 passengers. A passengerDraw of 0
      // stands for a fixed count of 1 and must not consume a number.
      double passengers = c.passengerDraw ? c.passengerBase + drawOf(r, c.passengerDraw) : 1;

      EXPECT_EQ(a->callsign, code + std::to_string(number)) << c.livery->key;
      EXPECT_EQ(a->airport, place) << c.livery->key;
      EXPECT_DOUBLE_EQ(a->passengers, passengers) << c.livery->key;
      // The number is the fraction times 899 plus 100, rounded up: 0 gives 100, 0.5 gives 549.5
      // and so 550, and a fraction just below 1 gives 999. It always has three digits.
      EXPECT_GE(number, 100);
      EXPECT_LE(number, 999);
    }
  }
}

// Looks at the results alone, without replaying the source. With eight places, 400 flights make it
// practically impossible to miss one by chance.
TEST_F(SetAircraftTypeTest, CodesAndPlacesCoverTheirLists) {
  makeSlot(1);
  std::set<std::string> codes, places;
  for (int i = 0; i < 400; ++i) {
    activate();
    a->setAircraftType(Livery::B747_blue);
    codes.insert(a->callsign.substr(0, 3));
    places.insert(a->airport);
    // Three letters of code and three digits of number.
    EXPECT_EQ(a->callsign.size(), 6u);
    EXPECT_GE(a->passengers, 201);
    EXPECT_LE(a->passengers, 350);
  }
  // Three names for four draws, because BGT fills two of the four entries.
  EXPECT_EQ(codes, (std::set<std::string>{"BGT", "STB", "SLJ"}));
  EXPECT_EQ(places.size(), 8u);
}

TEST_F(SetAircraftTypeTest, TypesWithoutFlightInformationKeepThePreviousFlights) {
  makeSlot(1);
  for (const Livery* livery : {&Livery::C17, &Livery::A380_white, &Livery::Heli_red}) {
    activate();
    a->setAircraftType(Livery::DH8_blue);
    // Recognisable values written over the drawn ones, so the checks below can tell kept
    // information from newly drawn information.
    a->callsign = "SLJ512";
    a->airport = "Dallas";
    a->passengers = 88;
    // The recycle in here must leave callsign, airport and passengers alone too; otherwise the
    // values would be lost before the new livery is set.
    activate();
    a->setAircraftType(*livery);
    EXPECT_EQ(a->callsign, "SLJ512") << livery->key;
    EXPECT_EQ(a->airport, "Dallas") << livery->key;
    EXPECT_DOUBLE_EQ(a->passengers, 88) << livery->key;
  }
}

TEST_F(SetAircraftTypeTest, ApacheWithCodeDrawThreeGoesToTheOilRig) {
  makeSlot(2);
  bool seen = false;
  for (int i = 0; i < 200 && !seen; ++i) {
    activate();
    // Copied before the livery is set, so the copy yields the same numbers that setAircraftType is
    // about to use.
    platform::Random r = hp.platform().random;
    a->setAircraftType(Livery::Apache);
    r.next();  // the flight number
    // The second draw decides: a fraction above 0.5 and up to 0.75 rounds up to 3, the third place
    // in the Apache's list. About one flight in four gets there, and the loop stops at the first.
    if (std::ceil(r.next() * 4) == 3) {
      EXPECT_EQ(a->airport, "Oil Rig");
      seen = true;
    }
  }
  // Without this the test would pass silently if no flight ever drew a 3, since the check on the
  // airport would never have run.
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace flightplans_test
