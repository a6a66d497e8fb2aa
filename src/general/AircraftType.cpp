/*
 * Defines the constant row of each aircraft type and the lists of airline codes and places those
 * rows draw from. The rows refer to the lists through spans and do not copy them, so the lists
 * must live as long as the program. Being constinit, the rows are ready before any run-time
 * initialiser, and other static objects may read them. The game compares rows by identity or reads
 * their fields, so a new type needs its own row here and its declaration in the header.
 */
#include "general/AircraftType.h"

namespace {

using Kind = AircraftType::Kind;

// Eight places drawn with equal chances, so each comes up once in eight flights on average;
// repeating a name would raise its share.
constexpr const char* kLongHaul[] = {"Narita", "London",    "Frankfurt", "Madrid",
                                     "Paris",  "Hong Kong", "Beijing",   "Dubai"};
constexpr const char* kDomestic[] = {"Denver",    "Atlanta", "Chicago",  "Los Angeles", "Dallas",  "New York",
                                     "Vancouver", "Calgary", "Edmonton", "Toronto",     "Montreal"};
constexpr const char* kRegional[] = {"Denver",  "Atlanta", "Chicago",   "Los Angeles", "Dallas",   "New York",
                                     "Seattle", "Spokane", "Las Vegas", "Detroit",     "St. Louis"};
constexpr const char* kSupersonic[] = {"London", "Paris", "Frankfurt", "New York"};
constexpr const char* kHeliPlaces[] = {"Hillbilly Hill", "City Tour", "Oil Rig", "Rescue"};
constexpr const char* kFloatPlaces[] = {"Duck Lagoon", "Trout Lake", "Loon Bay", "Fish Cove"};
constexpr const char* kTopSecret[] = {"Top Secret"};

// The heavy jets' code draw gives BGT twice the chance of STB and of SLJ.
constexpr const char* kHeavyCodes[] = {"BGT", "BGT", "STB", "SLJ"};
constexpr const char* kB737Codes[] = {"STB", "SLJ"};
constexpr const char* kLR35Codes[] = {"SLJ", "BLS"};
constexpr const char* kDH8Codes[] = {"BLS", "BJT"};
// A list of one fixes the code for its type.
constexpr const char* kSTB[] = {"STB"};
constexpr const char* kBJT[] = {"BJT"};
constexpr const char* kCGR[] = {"CGR"};
constexpr const char* kVPR[] = {"VPR"};
constexpr const char* kVDO[] = {"VDO"};
constexpr const char* kBAM[] = {"BAM"};

}  // namespace

// name, kind, landing and take-off noise, flight information (codes, places, passengers
// from, passenger range)
constinit const AircraftType AircraftType::B777{
    "B777", Kind::Plane, "Landing4", "takeoff4", {kHeavyCodes, kLongHaul, 200, 150}};
// The empty braces leave both lists empty and the passenger numbers at 0, which makes this a type
// that draws no flight information.
constinit const AircraftType AircraftType::C17{"C17", Kind::Plane, "Landing4", "takeoff4", {}};
// Passengers are 80 plus a draw of 1 to 50, so 81 to 130; the base itself never comes up while the
// range is above 0.
constinit const AircraftType AircraftType::B737{
    "B737", Kind::Plane, "Landing2", "takeoff3", {kB737Codes, kDomestic, 80, 50}};
constinit const AircraftType AircraftType::B747{
    "B747", Kind::Plane, "Landing1", "takeoff1", {kHeavyCodes, kLongHaul, 200, 150}};
// Carries 5 to 14 passengers: 4 plus 1 to 10.
constinit const AircraftType AircraftType::LR35{
    "LR35", Kind::Plane, "Landing3", "takeoff3", {kLR35Codes, kDomestic, 4, 10}};
// A helicopter picture that no airport flies; a drop judges it as a plane.
constinit const AircraftType AircraftType::Heli{"Heli", Kind::Plane, nullptr, nullptr, {}};
constinit const AircraftType AircraftType::Concorde{
    "Concorde", Kind::Plane, "Landing4", "DepartureConcorde", {kSTB, kSupersonic, 50, 30}};
constinit const AircraftType AircraftType::Apache{
    "Apache", Kind::Helicopter, nullptr, nullptr, {kBJT, kHeliPlaces, 2, 2}};
// With a range of 0 nothing is drawn and the count is exactly 1.
constinit const AircraftType AircraftType::Hawkeye{
    "Hawkeye", Kind::Plane, "ArrivalFighter", "DepartureFighter", {kBAM, kTopSecret, 1, 0}};
constinit const AircraftType AircraftType::Tomcat{
    "Tomcat", Kind::Plane, "ArrivalFighter", "DepartureFighter", {kVPR, kTopSecret, 1, 0}};
constinit const AircraftType AircraftType::Viking{
    "Viking", Kind::Plane, "ArrivalFighter", "DepartureFighter", {kCGR, kTopSecret, 1, 0}};
// Has no noises of its own, so the default clips play for it, but it does draw flight information,
// with 26 to 50 passengers.
constinit const AircraftType AircraftType::DH8{
    "DH8", Kind::Plane, nullptr, nullptr, {kDH8Codes, kRegional, 25, 25}};
constinit const AircraftType AircraftType::SpaceShuttle{
    "SpaceShuttle", Kind::Plane, "Landing4", "takeoff4", {kVDO, kTopSecret, 1, 0}};
// The kind limits a drop to the float base; the passengers come to 3 to 6.
constinit const AircraftType AircraftType::Float{
    "Float", Kind::FloatPlane, nullptr, nullptr, {kBJT, kFloatPlaces, 2, 4}};
constinit const AircraftType AircraftType::A380{"A380", Kind::Plane, "Landing1", "takeoff1", {}};
